# Run in tools/bake: writes OUT, which defines revisionOf() with a digest of each module's sources.

file(GLOB entries RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*)
foreach(module IN LISTS entries)
    if(IS_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/${module})
        file(GLOB_RECURSE files ${CMAKE_CURRENT_LIST_DIR}/${module}/*)
        set(digests "")
        foreach(file IN LISTS files)
            file(SHA1 ${file} digest)
            string(APPEND digests ${digest})
        endforeach()
        string(SHA1 revision "${digests}")
        string(APPEND cases "    if (module == \"${module}\") return \"${revision}\";\n")
    endif()
endforeach()

file(WRITE ${OUT} "#include \"tools/bake/core/Cache.h\"
#include <stdexcept>

std::string_view vortland::bake::revisionOf(std::string_view module) {
${cases}    throw std::logic_error(\"the baker has no module \" + std::string(module));
}
")
