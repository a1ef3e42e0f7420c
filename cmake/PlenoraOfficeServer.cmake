# One LibreOffice for the whole test run. Starting LibreOffice costs some
# seconds of processor time before it converts anything, and the real-client
# tests convert hundreds of workbooks to PDF, so the run keeps one up: the entry
# office-server.start (the CTest fixture "office") starts
# tests/support/office_server.py, which serves conversions on a Unix socket,
# and office-server.stop ends it after the last test that needs it. Every entry
# labelled real-client requires the fixture (cmake/PlenoraTestSuites.cmake) and
# gets the socket in PLENORA_OFFICE_SERVER; officePdf
# (platform/excel/testing/RealClient.h) and tests/applications/real_client.py
# convert through it, and start LibreOffice themselves when the variable is
# unset or nothing listens (a test executable run by hand). CTest adds the two
# entries to any selection that holds a real-client entry.
set(PLENORA_OFFICE_SERVER_DIR ${CMAKE_BINARY_DIR}/office-server)
set(PLENORA_OFFICE_SOCKET ${PLENORA_OFFICE_SERVER_DIR}/socket)
# A Unix socket's path holds at most 107 bytes.
string(LENGTH "${PLENORA_OFFICE_SOCKET}" socket_length)
if(socket_length GREATER 100)
    string(MD5 tree "${CMAKE_BINARY_DIR}")
    set(PLENORA_OFFICE_SOCKET /tmp/plenora-office-${tree}.socket)
endif()
set(script ${CMAKE_SOURCE_DIR}/tests/support/office_server.py)
# The server outlives the entry that starts it: its private home lies in its
# own folder and stays until the next start.
set(office_home --in ${PLENORA_OFFICE_SERVER_DIR}/home)
add_test(NAME office-server.start
    COMMAND ${PLENORA_TEST_LAUNCHER} ${office_home}
        /usr/bin/python3 ${script} start ${PLENORA_OFFICE_SOCKET} ${PLENORA_OFFICE_SERVER_DIR})
add_test(NAME office-server.stop
    COMMAND ${PLENORA_TEST_LAUNCHER} ${office_home}
        /usr/bin/python3 ${script} stop ${PLENORA_OFFICE_SOCKET} ${PLENORA_OFFICE_SERVER_DIR})
set_tests_properties(office-server.start PROPERTIES FIXTURES_SETUP office TIMEOUT 300)
set_tests_properties(office-server.stop PROPERTIES FIXTURES_CLEANUP office TIMEOUT 120)
