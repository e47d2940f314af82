# Writes the removal list (Uninstall.txt) of a program folder, listing what
# is in it now:
#   cmake -D FOLDER=<program folder> [-D PREFIX=<path written before each entry>] -P WriteRemovalList.cmake
# Without PREFIX the entries are relative to the folder, so the folder can be
# moved. Files and links come first, then the settings and merge parts the
# program creates at run time, then the folders deepest first (each removed
# only once it is empty), then the list itself and finally the folder with
# its empty ancestors. Anything the user added to a folder keeps it in place.
cmake_minimum_required(VERSION 3.25) # never follow links while listing
if(NOT DEFINED FOLDER OR NOT IS_DIRECTORY "${FOLDER}")
  message(FATAL_ERROR "WriteRemovalList: FOLDER must name a folder")
endif()
set(list_name "Uninstall.txt")
set(run_time_entries Setup.ini User.ini Update.dat Merge)

if(DEFINED PREFIX AND NOT PREFIX STREQUAL "")
  set(lead "${PREFIX}/")
  set(folder_entry "${PREFIX}")
else()
  set(lead "")
  set(folder_entry ".")
endif()

file(GLOB_RECURSE found LIST_DIRECTORIES true RELATIVE "${FOLDER}" "${FOLDER}/*")
list(SORT found)
set(files)
set(folders)
foreach(entry IN LISTS found)
  if(entry STREQUAL list_name OR entry MATCHES "^(Merge)/")
    continue()
  endif()
  if(IS_SYMLINK "${FOLDER}/${entry}" OR NOT IS_DIRECTORY "${FOLDER}/${entry}")
    list(APPEND files "${entry}")
  else()
    list(APPEND folders "${entry}")
  endif()
endforeach()
# The run-time folder goes as a whole, whatever the program left in it.
list(REMOVE_ITEM folders ${run_time_entries})
list(APPEND files ${run_time_entries})
list(REMOVE_DUPLICATES files)
# A folder sorts before everything inside it, so the reverse order empties
# the inner folders first.
list(SORT folders ORDER DESCENDING)

set(text "Tessaly Uninstall\n")
foreach(entry IN LISTS files)
  string(APPEND text "${lead}${entry}\n")
endforeach()
foreach(entry IN LISTS folders)
  string(APPEND text "<DIR>${lead}${entry}\n")
endforeach()
string(APPEND text "${lead}${list_name}\n<SDIR>${folder_entry}\n")
file(WRITE "${FOLDER}/${list_name}" "${text}")
