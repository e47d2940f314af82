# The Debian package (cmake --build build --target package): the program
# folder under /opt/hd-tessaly-pro, both programs on the path with their
# manual pages, the converter's bash completion, the desktop entry, the
# AppStream metainfo and the icons in the hicolor theme. Installed there, the
# folder belongs to root, so the program keeps each user's settings and
# outputs in the user's own folders, and leaves its updates to the package
# manager.

set(TESSALY_PACKAGE_NAME hd-tessaly-pro)
set(TESSALY_INSTALLED_FOLDER /opt/${TESSALY_PACKAGE_NAME})
set(packaging_dir ${CMAKE_BINARY_DIR}/packaging)

# What the program writes at run time, and the removal program (the package
# manager removes the package), stay out.
install(DIRECTORY ${TESSALY_PROGRAM_DIR}/
  DESTINATION opt/${TESSALY_PACKAGE_NAME}
  USE_SOURCE_PERMISSIONS
  REGEX "^${TESSALY_PROGRAM_DIR}/(Output|Snapshot|Merge|UpdateStaging)$" EXCLUDE
  REGEX "^${TESSALY_PROGRAM_DIR}/(Setup\\.ini|User\\.ini|Update\\.dat|Uninstall|Uninstall\\.txt)$" EXCLUDE
  # A library is loaded, not run.
  PATTERN "*.so" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# The package carries the binaries without their debugging information.
install(CODE "
  set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/opt/${TESSALY_PACKAGE_NAME}\")
  foreach(binary TessalyPro tessaly-convert Upgrade LibAV/libtessaly_engine.so)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${folder}/\${binary}\" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"Could not strip \${folder}/\${binary}\")
    endif()
  endforeach()")

file(MAKE_DIRECTORY ${packaging_dir})
file(CREATE_LINK ${TESSALY_INSTALLED_FOLDER}/tessaly-convert ${packaging_dir}/tessaly-convert SYMBOLIC)
file(CREATE_LINK ${TESSALY_INSTALLED_FOLDER}/TessalyPro ${packaging_dir}/${TESSALY_PACKAGE_NAME} SYMBOLIC)
install(FILES ${packaging_dir}/tessaly-convert ${packaging_dir}/${TESSALY_PACKAGE_NAME} DESTINATION usr/bin)

# The mark that tells the program the package manager brings its updates.
file(WRITE ${packaging_dir}/package-managed
  "This folder was installed by the system's package manager, which brings its updates.\n")
install(FILES ${packaging_dir}/package-managed DESTINATION opt/${TESSALY_PACKAGE_NAME}/data)

# The manual pages, compressed as the package manager's tools read them.
set(man_pages)
foreach(page hd-tessaly-pro tessaly-convert)
  set(man_gz ${packaging_dir}/${page}.1.gz)
  add_custom_command(OUTPUT ${man_gz}
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/assets/man/${page}.1 > ${man_gz}
    DEPENDS ${PROJECT_SOURCE_DIR}/assets/man/${page}.1)
  list(APPEND man_pages ${man_gz})
endforeach()
add_custom_target(tessaly_package_man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION usr/share/man/man1)
install(FILES ${PROJECT_SOURCE_DIR}/conversion/cli/completion/tessaly-convert.bash
  DESTINATION usr/share/bash-completion/completions RENAME tessaly-convert)

# Software centres list the program from its metainfo.
set(TESSALY_APPSTREAM_ID com.brixelsoft.tessalypro)
configure_file(${PROJECT_SOURCE_DIR}/cmake/packaging/metainfo.xml.in
  ${packaging_dir}/${TESSALY_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${packaging_dir}/${TESSALY_APPSTREAM_ID}.metainfo.xml DESTINATION usr/share/metainfo)

set(DESKTOP_EXEC ${TESSALY_PACKAGE_NAME})
set(DESKTOP_ICON ${TESSALY_PACKAGE_NAME})
configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/hd-tessaly-pro.desktop.in
  ${packaging_dir}/${TESSALY_PACKAGE_NAME}.desktop @ONLY)
install(FILES ${packaging_dir}/${TESSALY_PACKAGE_NAME}.desktop DESTINATION usr/share/applications)
foreach(size 16 32 48 64 128 256)
  install(FILES ${TESSALY_PROGRAM_DIR}/pictures/icons/tessaly-pro-${size}.png
    DESTINATION usr/share/icons/hicolor/${size}x${size}/apps
    RENAME ${TESSALY_PACKAGE_NAME}.png)
endforeach()
install(FILES ${TESSALY_PROGRAM_DIR}/pictures/icons/tessaly-pro.svg
  DESTINATION usr/share/icons/hicolor/scalable/apps
  RENAME ${TESSALY_PACKAGE_NAME}.svg)

configure_file(${PROJECT_SOURCE_DIR}/cmake/packaging/copyright ${packaging_dir}/copyright COPYONLY)
install(FILES ${packaging_dir}/copyright DESTINATION usr/share/doc/${TESSALY_PACKAGE_NAME})
# The package manager's tools read the change log compressed at the highest
# level, without a time stamp.
set(changelog_gz ${packaging_dir}/changelog.gz)
configure_file(${PROJECT_SOURCE_DIR}/cmake/packaging/changelog ${packaging_dir}/changelog @ONLY)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND gzip -9 -n -c ${packaging_dir}/changelog > ${changelog_gz}
  DEPENDS ${packaging_dir}/changelog)
add_custom_target(tessaly_package_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${changelog_gz} DESTINATION usr/share/doc/${TESSALY_PACKAGE_NAME})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/packaging/lintian-overrides
  DESTINATION usr/share/lintian/overrides RENAME ${TESSALY_PACKAGE_NAME})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TESSALY_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batch video and audio converter")
set(CPACK_PACKAGE_DESCRIPTION
  "Adds video and audio files to a task list, converts them with profiles for\n devices and formats, and offers clipping, cropping, picture effects, merging\n and a preview player. The command-line converter tessaly-convert uses the\n same profiles and engine.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brixel packages <packages@brixel.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies of every binary, as the package manager's own tool reads
# them (the program links the SDL library the player loads from LibAV, so
# it is among them).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A font with the full-width colon the effect window's captions end in (and
# the Chinese translation's characters); Qt's own translations for the
# buttons of its dialogs in the translated languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei | fonts-noto-cjk, qt6-translations-l10n")
include(CPack)

if(TESSALY_BUILD_TESTS)
  # Builds the package and checks what it holds and that it runs unpacked.
  add_test(NAME package_check COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-package.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(package_check PROPERTIES TIMEOUT 900)
endif()
