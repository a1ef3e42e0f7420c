# Precompiled headers, with clang.
#
# Most of a source's compile time goes to the headers it includes, not to its
# own lines: a form or writer of 200 lines is 140,000 lines after preprocessing,
# of which the standard library makes 90,000 and Qt 30,000, and a test source
# adds GoogleTest's and QtTest's. So every target compiles against one of two
# precompiled headers of those system headers, built once per tree:
#
#   plenora_pch_system  the system's code: its flags (the sanitizers in the
#                       sanitizer tree, QT_NO_CAST_FROM_ASCII)
#   plenora_pch_tests   test code (plenora_test_code): its flags (not
#                       instrumented, its optimisation level, ASCII casts allowed), with
#                       GoogleTest, GoogleMock and QtTest besides
#
# A precompiled header serves only sources compiled with its flags (clang
# refuses it otherwise: optimisation level, sanitizers, PIC, a macro given
# another value), which is why there are two and why a target is given one only
# where its flags are those of the holder. Project headers are left out: they
# change often, and each change would rebuild every source. A source that
# forgets a standard or Qt include builds here; -DPLENORA_PRECOMPILED_HEADERS=OFF
# shows it.
#
# GCC's precompiled headers are not used: GCC falls back to parsing silently
# when one does not fit, so a header that no longer fits would go unnoticed.

option(PLENORA_PRECOMPILED_HEADERS "Compile against precompiled system headers (clang only)" ON)
if(PLENORA_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(PLENORA_USE_PCH ON)
    # No time stamp in the header: the compiler cache takes a source compiled
    # against it only then (with the sloppiness ./go sets).
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    # A source names the header (clang takes header.pch beside it) rather than
    # CMake's pair of -Xclang options, which the compiler cache reorders.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER>)
else()
    set(PLENORA_USE_PCH OFF)
endif()

set(PLENORA_PCH_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstring> <deque> <exception> <functional> <iterator>
    <limits> <map> <memory> <optional> <set> <span> <stdexcept> <string> <utility> <vector>)
set(PLENORA_PCH_QT_HEADERS
    <QApplication> <QByteArray> <QCheckBox> <QCloseEvent> <QColor> <QComboBox> <QCoreApplication>
    <QCryptographicHash> <QDate> <QDateTime> <QDialog> <QDir> <QDirIterator> <QFile> <QFileInfo>
    <QFont> <QFrame> <QGroupBox> <QHash> <QImage> <QJsonArray> <QJsonDocument> <QJsonObject>
    <QKeyEvent> <QLabel> <QLineEdit> <QList> <QLocale> <QLoggingCategory> <QMouseEvent>
    <QPlainTextEdit> <QPointer> <QProcess> <QProcessEnvironment> <QPushButton> <QRadioButton>
    <QRegularExpression> <QSaveFile> <QSet> <QStandardPaths> <QString> <QStringList> <QStringView>
    <QTemporaryDir> <QTimer> <QVariant> <QVariantList> <QVariantMap> <QWidget> <QtGlobal>)

# plenora_pch_holder(<name> <extra headers>...)
# The target that builds a precompiled header with the flags of the folder it is
# declared in; its users take it with plenora_use_pch.
function(plenora_pch_holder name)
    if(NOT PLENORA_USE_PCH)
        return()
    endif()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    if(NOT EXISTS ${source})
        file(WRITE ${source} "// The precompiled header's own source: it has no code.\n")
    endif()
    add_library(${name} OBJECT ${source})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_precompile_headers(${name} PRIVATE
        ${PLENORA_PCH_STANDARD_HEADERS} ${PLENORA_PCH_QT_HEADERS} ${ARGN})
endfunction()

# plenora_use_pch(<target> <holder>)
# Notes that <target> compiles against <holder>'s header; it is given it once
# every folder is added (plenora_apply_pch), when its libraries are known.
function(plenora_use_pch target holder)
    if(PLENORA_USE_PCH AND NOT target STREQUAL holder)
        set_property(GLOBAL APPEND PROPERTY PLENORA_PCH_USERS "${target}=${holder}")
    endif()
endfunction()

# Gives every target noted by plenora_use_pch its header, and every library and
# program of the system (every folder but tests/ and bench/) the system's one.
# A target that does not use Qt is left out: its flags differ (no -fPIC from
# Qt), so clang would refuse the header. Called once all folders are added.
function(plenora_apply_pch)
    if(NOT PLENORA_USE_PCH)
        return()
    endif()
    get_property(users GLOBAL PROPERTY PLENORA_PCH_USERS)
    get_property(pending DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
    while(pending)
        list(POP_FRONT pending folder)
        file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${folder})
        if(relative MATCHES "^(tests|bench)(/|$)")
            continue()
        endif()
        get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND pending ${children})
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" AND NOT target MATCHES "^plenora_pch_")
                list(APPEND users "${target}=plenora_pch_system")
            endif()
        endforeach()
    endwhile()
    foreach(user IN LISTS users)
        string(REPLACE "=" ";" pair "${user}")
        list(GET pair 0 target)
        list(GET pair 1 holder)
        _plenora_links_qt(${target} uses_qt)
        if(uses_qt AND TARGET ${holder})
            target_precompile_headers(${target} REUSE_FROM ${holder})
        endif()
    endforeach()
endfunction()

# Whether <target> links Qt, itself or through the project's libraries.
function(_plenora_links_qt target result)
    set(pending ${target})
    set(seen)
    set(found FALSE)
    while(pending AND NOT found)
        list(POP_FRONT pending current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        if(current MATCHES "^Qt6::")
            set(found TRUE)
        elseif(TARGET ${current})
            get_target_property(aliased ${current} ALIASED_TARGET)
            if(aliased)
                list(APPEND pending ${aliased})
                continue()
            endif()
            get_target_property(imported ${current} IMPORTED)
            if(imported)
                continue()
            endif()
            get_target_property(links ${current} LINK_LIBRARIES)
            if(links)
                list(APPEND pending ${links})
            endif()
            get_target_property(interface_links ${current} INTERFACE_LINK_LIBRARIES)
            if(interface_links)
                list(APPEND pending ${interface_links})
            endif()
        endif()
    endwhile()
    set(${result} ${found} PARENT_SCOPE)
endfunction()
