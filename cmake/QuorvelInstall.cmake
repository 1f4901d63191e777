# Installing Quorvel as a desktop program: the binary, its help and holiday sets, the icon in the hicolor theme,
# the desktop entry, the AppStream metainfo and the manual page; `cpack -G DEB` packs the same
# install into a Debian package.
# A string constant of Product.h, which keeps the names the program and its install share.
function(quorvel_product_string out name)
    file(STRINGS ${PROJECT_SOURCE_DIR}/src/res/Product.h line REGEX "${name} = \"")
    string(REGEX REPLACE ".*${name} = \"([^\"]*)\".*" "\\1" value "${line}")
    if(NOT value)
        message(FATAL_ERROR "src/res/Product.h has no ${name}")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# One name for the desktop entry, the metainfo and the icon, as AppStream wants them to match.
quorvel_product_string(QUORVEL_APP_ID ProductAppId)
set(QUORVEL_INSTALL_SOURCES ${PROJECT_SOURCE_DIR}/src/res/install)
set(QUORVEL_INSTALL_BUILT ${PROJECT_BINARY_DIR}/install-files)

install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window's and the iCalendar files' libraries, private to the program, which loads them by
# path.
install(TARGETS quorvel_window quorvel_ics LIBRARY DESTINATION ${QUORVEL_PRIVATE_LIBDIR})

# The help goes where the program looks when it is not in the build tree: ../share/quorvel.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/res/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvel)
# So do the ready-made holiday sets, in ../share/quorvel/presets.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/res/presets DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvel
    FILES_MATCHING PATTERN "*.holidays")

# The icon's PNGs are drawn at build time by the same code that draws the window's icon.
set(QUORVEL_ICON_SIZES 16 32 48 64 128 256)
add_executable(quorvel_write_icons ${QUORVEL_INSTALL_SOURCES}/WriteIcons.cpp)
target_link_libraries(quorvel_write_icons PRIVATE quorvel_res_pictures Qt6::Gui)
set(icon_theme ${QUORVEL_INSTALL_BUILT}/icons/hicolor)
set(icon_files)
foreach(size ${QUORVEL_ICON_SIZES})
    list(APPEND icon_files ${icon_theme}/${size}x${size}/apps/${QUORVEL_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
        $<TARGET_FILE:quorvel_write_icons> ${icon_theme} ${QUORVEL_APP_ID} ${QUORVEL_ICON_SIZES}
    DEPENDS quorvel_write_icons
    COMMENT "Drawing the application icon for the icon theme"
    VERBATIM)
add_custom_target(quorvel_icons ALL DEPENDS ${icon_files})
install(DIRECTORY ${icon_theme} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${QUORVEL_INSTALL_SOURCES}/quorvel.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${QUORVEL_APP_ID}.svg)

# The metainfo has no screenshot and no home page: the product has no web site to hold them.
configure_file(${QUORVEL_INSTALL_SOURCES}/quorvel.metainfo.xml.in
    ${QUORVEL_INSTALL_BUILT}/${QUORVEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${QUORVEL_INSTALL_BUILT}/${QUORVEL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The desktop entry starts the installed binary, whose path is known only when installing
# (`cmake --install --prefix`, or cpack's /usr).
install(CODE "
    set(QUORVEL_APP_ID \"${QUORVEL_APP_ID}\")
    set(QUORVEL_DESKTOP_ENTRY_IN \"${QUORVEL_INSTALL_SOURCES}/quorvel.desktop.in\")
    set(QUORVEL_DESKTOP_ENTRY_BUILT \"${QUORVEL_INSTALL_BUILT}/${QUORVEL_APP_ID}.desktop\")
    set(QUORVEL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(QUORVEL_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallDesktopEntry.cmake)

# The manual page, compressed as Debian installs them.
find_program(QUORVEL_GZIP gzip REQUIRED)
set(man_page ${QUORVEL_INSTALL_BUILT}/man/quorvel.1)
add_custom_command(OUTPUT ${man_page}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${QUORVEL_INSTALL_SOURCES}/quorvel.1 ${man_page}
    COMMAND ${QUORVEL_GZIP} -9nf ${man_page}
    DEPENDS ${QUORVEL_INSTALL_SOURCES}/quorvel.1
    COMMENT "Compressing the manual page"
    VERBATIM)
add_custom_target(quorvel_man ALL DEPENDS ${man_page}.gz)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Shell completion, where bash-completion and zsh look for it.
install(FILES ${QUORVEL_INSTALL_SOURCES}/completion/quorvel.bash
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME quorvel)
install(FILES ${QUORVEL_INSTALL_SOURCES}/completion/_quorvel
    DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)

# The copyright and the (native package's) changelog, as Debian policy wants them.
set(changelog ${QUORVEL_INSTALL_BUILT}/doc/changelog)
add_custom_command(OUTPUT ${changelog}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${QUORVEL_INSTALL_SOURCES}/changelog ${changelog}
    COMMAND ${QUORVEL_GZIP} -9nf ${changelog}
    DEPENDS ${QUORVEL_INSTALL_SOURCES}/changelog
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(quorvel_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${QUORVEL_INSTALL_SOURCES}/copyright ${changelog}.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvel)

# The Debian package: its library dependencies come from dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_CONTACT "The Quorvel developers <developers@quorvel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calendar and date arithmetic: working days, deadlines")
# Lines of at most 80 characters, as the package's description is shown.
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvel shows two month calendars side by side and answers how many days\n"
    "between two dates count under your criteria (which weekdays, holidays, the\n"
    "ends of the range) and which date lies a number of days, weeks, months or\n"
    "years from another, skipping weekends and holidays if you wish. Holidays,\n"
    "single or recurring, are kept in a holiday table. The same binary answers\n"
    "on the command line.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The dialogs are laid out in Liberation fonts' metrics; help and web pages open through xdg-open.
# SQLite is loaded by its soname when a store opens, so no binary names it for dpkg-shlibdeps
# (3.20 brought sqlite3_prepare_v3).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libsqlite3-0 (>= 3.20.0)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
