# zv_embed_text(<target> <input file> <symbol>)
# Compiles the text of a file into the target as `extern const char <symbol>[]` (UTF-8,
# zero-terminated), regenerated whenever the file changes, so that the library needs no
# file of the source tree at run time.
#
# The same file runs as the generator script: cmake -DINPUT= -DOUTPUT= -DSYMBOL= -P <this>.
if(CMAKE_SCRIPT_MODE_FILE)
    file(READ "${INPUT}" zv_text)
    string(FIND "${zv_text}" ")ZVTEXT\"" zv_clash)
    if(NOT zv_clash EQUAL -1)
        message(FATAL_ERROR "${INPUT} holds the raw-string delimiter )ZVTEXT\"")
    endif()
    file(WRITE "${OUTPUT}.tmp"
        "// Generated from ${INPUT}; edit that file instead.\n"
        "extern const char ${SYMBOL}[];\n"
        "const char ${SYMBOL}[] = R\"ZVTEXT(${zv_text})ZVTEXT\";\n")
    configure_file("${OUTPUT}.tmp" "${OUTPUT}" COPYONLY)
    file(REMOVE "${OUTPUT}.tmp")
    return()
endif()

include_guard(GLOBAL)
set_property(GLOBAL PROPERTY ZV_EMBED_TEXT_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(zv_embed_text target input symbol)
    get_property(script GLOBAL PROPERTY ZV_EMBED_TEXT_SCRIPT)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp")
    add_custom_command(OUTPUT "${out}"
        COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${out} -DSYMBOL=${symbol} -P ${script}
        DEPENDS "${input}" "${script}"
        COMMENT "Embedding ${input}"
        VERBATIM)
    target_sources(${target} PRIVATE "${out}")
endfunction()
