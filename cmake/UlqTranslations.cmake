# ulq_add_translations(<target> TS_DIR <dir> QM_PREFIX <prefix>)
#
# For each of the thirteen interface languages, merges every "<area>_<code>.ts" file of TS_DIR
# into one "<prefix><code>.qm" and embeds it at ":/<prefix><code>.qm". Areas keep each window's
# texts in their own files, so parallel work never edits one file. The resource file is left in
# <target>_TRANSLATIONS_QRC and the catalogues are built by the custom target <target>_qm.
set(ULQ_LANGUAGE_CODES zh_cn en_us zh_hk ru_ru fr_fr es_es ja_ja ko_ko it_it de_de pt_pt ms_ms id_id)
get_target_property(ULQ_LRELEASE Qt5::lrelease IMPORTED_LOCATION)

function(ulq_add_translations target)
    cmake_parse_arguments(T "" "TS_DIR;QM_PREFIX" "" ${ARGN})
    set(outdir ${CMAKE_CURRENT_BINARY_DIR}/qm_${T_QM_PREFIX})
    file(MAKE_DIRECTORY ${outdir})
    set(qrc ${outdir}/${T_QM_PREFIX}translations.qrc)
    set(qrc_body "<RCC>\n  <qresource prefix=\"/\">\n")
    set(qm_files)
    foreach(code IN LISTS ULQ_LANGUAGE_CODES)
        file(GLOB ts_files CONFIGURE_DEPENDS ${T_TS_DIR}/*_${code}.ts)
        set(qm ${outdir}/${T_QM_PREFIX}${code}.qm)
        # A prefix may name a resource folder ("source/..."); lrelease makes no folders.
        get_filename_component(qm_dir ${qm} DIRECTORY)
        file(MAKE_DIRECTORY ${qm_dir})
        if(ts_files)
            add_custom_command(OUTPUT ${qm}
                COMMAND ${ULQ_LRELEASE} -silent ${ts_files} -qm ${qm}
                DEPENDS ${ts_files}
                COMMENT "lrelease ${T_QM_PREFIX}${code}.qm")
        else()
            # A language with no texts yet still gets a (valid, empty) file to load.
            set(empty_ts ${outdir}/empty_${code}.ts)
            file(WRITE ${empty_ts} "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\"></TS>\n")
            add_custom_command(OUTPUT ${qm}
                COMMAND ${ULQ_LRELEASE} -silent ${empty_ts} -qm ${qm}
                DEPENDS ${empty_ts})
        endif()
        list(APPEND qm_files ${qm})
        string(APPEND qrc_body "    <file alias=\"${T_QM_PREFIX}${code}.qm\">${qm}</file>\n")
    endforeach()
    string(APPEND qrc_body "  </qresource>\n</RCC>\n")
    file(WRITE ${qrc} "${qrc_body}")
    add_custom_target(${target}_qm DEPENDS ${qm_files})
    add_dependencies(${target} ${target}_qm)
    target_sources(${target} PRIVATE ${qrc})
    set_source_files_properties(${qrc} PROPERTIES OBJECT_DEPENDS "${qm_files}")
    # Other targets (tests) embed the same catalogues through this resource file.
    set(${target}_TRANSLATIONS_QRC ${qrc} PARENT_SCOPE)
endfunction()
