# ulq_add_qtest(<name> LABELS <labels...> SOURCES <files...> LIBS <libs...>
#               [XVFB] [WM] [RESOURCE_LOCK <locks...>] [TIMEOUT <seconds>] [ENVIRONMENT <k=v...>])
#
# Builds one QtTest executable and registers it with CTest. Every run goes through
# tests/isolated-run, which gives it its own HOME, XDG folders and TMPDIR, so tests never touch
# the user's settings and parallel runs never share sockets. XVFB runs it on a real X server; WM
# runs it there with a window manager (openbox) that manages the screen. Tests, and the programs
# they start, write the debug lines that are off for users (ENVIRONMENT may switch them off).
set(ULQ_ISOLATED_RUN ${CMAKE_SOURCE_DIR}/tests/isolated-run)
set(ULQ_ARTIFACTS_DIR ${CMAKE_BINARY_DIR}/artifacts)

function(ulq_add_qtest name)
    cmake_parse_arguments(T "XVFB;WM" "TIMEOUT" "LABELS;SOURCES;LIBS;RESOURCE_LOCK;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set(mode offscreen)
    if(T_XVFB)
        set(mode xvfb)
    endif()
    if(T_WM)
        set(mode xvfb-wm)
    endif()
    add_test(NAME ${name} COMMAND ${ULQ_ISOLATED_RUN} ${mode} $<TARGET_FILE:${name}>)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES
        LABELS "${T_LABELS}"
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "ULQ_ARTIFACTS_DIR=${ULQ_ARTIFACTS_DIR};ULQ_BIN_DIR=${CMAKE_BINARY_DIR}/bin;QT_LOGGING_RULES=ulq.debug=true;${T_ENVIRONMENT}")
    if(T_RESOURCE_LOCK)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${T_RESOURCE_LOCK}")
    endif()
endfunction()
