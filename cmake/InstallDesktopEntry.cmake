# Run by `cmake --install` and cpack: writes the desktop entry with the path of the binary as
# installed under this install's prefix, then installs it. The caller sets QUORVEL_APP_ID,
# QUORVEL_DESKTOP_ENTRY_IN, QUORVEL_DESKTOP_ENTRY_BUILT, QUORVEL_BINDIR and
# QUORVEL_APPLICATIONS_DIR.

function(quorvel_full_path out dir)
    if(IS_ABSOLUTE "${dir}")
        set(${out} "${dir}" PARENT_SCOPE)
    else()
        set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
    endif()
endfunction()

quorvel_full_path(binary "${QUORVEL_BINDIR}/quorvel")
if(binary MATCHES "[\t\r\n]")
    message(FATAL_ERROR "A desktop entry cannot name a program path with a tab or line break: "
        "${binary}")
endif()

# Exec quoting of the Desktop Entry Specification: a path with a reserved character goes in
# double quotes with ", `, $ and \ escaped; % is doubled; then \ is escaped once more, as in
# every string value.
set(exec "${binary}")
if(exec MATCHES "[ \"'\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\\" "\\\\" try_exec "${binary}")

set(QUORVEL_INSTALLED_EXEC "${exec}")
set(QUORVEL_INSTALLED_BINARY "${try_exec}")
configure_file("${QUORVEL_DESKTOP_ENTRY_IN}" "${QUORVEL_DESKTOP_ENTRY_BUILT}" @ONLY)
quorvel_full_path(applications "${QUORVEL_APPLICATIONS_DIR}")
file(INSTALL DESTINATION "${applications}" TYPE FILE FILES "${QUORVEL_DESKTOP_ENTRY_BUILT}")
