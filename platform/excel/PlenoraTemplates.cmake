# plenora_add_templates(TARGET <target> SOURCES <name.xltx.json|name.xlsx.json>...
#                       [OUTPUT_DIR <dir>] [DEPENDS <picture files>...] [POINT_SHAPES])
# Builds each template source with plenora-template into OUTPUT_DIR (default: the
# demo installation's TEMPLATE folder). The output name is the source name without
# ".json": "取扱者報告書.xltx.json" gives "取扱者報告書.xltx". DEPENDS lists the picture
# files the sources use, so that changing one rebuilds the templates. POINT_SHAPES lets
# the sources place text boxes and marks by points (fixtures of the engine's point
# geometry only: the system's templates place them by cells).
function(plenora_add_templates)
    cmake_parse_arguments(T "POINT_SHAPES" "TARGET;OUTPUT_DIR" "SOURCES;DEPENDS" ${ARGN})
    if(NOT T_TARGET OR NOT T_SOURCES)
        message(FATAL_ERROR "plenora_add_templates needs TARGET and SOURCES")
    endif()
    if(NOT T_OUTPUT_DIR)
        set(T_OUTPUT_DIR ${PLENORA_BIN_DIR}/TEMPLATE)
    endif()
    set(outputs)
    set(options)
    if(T_POINT_SHAPES)
        set(options --point-shapes)
    endif()
    foreach(source IN LISTS T_SOURCES)
        get_filename_component(absolute ${source} ABSOLUTE)
        get_filename_component(name ${source} NAME)
        string(REGEX REPLACE "\\.json$" "" output ${name})
        if(output STREQUAL name)
            message(FATAL_ERROR "template source ${source} must end in .xltx.json or .xlsx.json")
        endif()
        add_custom_command(
            OUTPUT ${T_OUTPUT_DIR}/${output}
            COMMAND plenora-template ${options} ${absolute} ${T_OUTPUT_DIR}/${output}
            DEPENDS plenora-template ${absolute} ${T_DEPENDS}
            COMMENT "Building template ${output}"
            VERBATIM)
        list(APPEND outputs ${T_OUTPUT_DIR}/${output})
    endforeach()
    add_custom_target(${T_TARGET} ALL DEPENDS ${outputs})
    # The built templates, for the steps that copy them (tests/support).
    set_property(TARGET ${T_TARGET} PROPERTY PLENORA_TEMPLATE_OUTPUTS ${outputs})
endfunction()
