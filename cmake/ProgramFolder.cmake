# The build lays out a runnable program folder: executables at its top,
# the engine library and the SDL link in LibAV/, data files beside them.
set(TESSALY_PROGRAM_DIR ${CMAKE_BINARY_DIR}/program)
set(TESSALY_LIBAV_DIR ${TESSALY_PROGRAM_DIR}/LibAV)
# Output/, Snapshot/ and Merge/ are the default folders of the settings, so a
# fresh program folder converts and takes snapshots without a choice first.
file(MAKE_DIRECTORY ${TESSALY_PROGRAM_DIR} ${TESSALY_LIBAV_DIR} ${TESSALY_PROGRAM_DIR}/data
     ${TESSALY_PROGRAM_DIR}/Output ${TESSALY_PROGRAM_DIR}/Snapshot ${TESSALY_PROGRAM_DIR}/Merge)

# Places an executable target at the top of the program folder.
function(tessaly_program_executable target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TESSALY_PROGRAM_DIR})
endfunction()

# Copies a source file into the program folder (relative destination path).
function(tessaly_program_file source destination)
  configure_file(${source} ${TESSALY_PROGRAM_DIR}/${destination} COPYONLY)
endfunction()
