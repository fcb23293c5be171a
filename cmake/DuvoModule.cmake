# duvo_add_module(NAME LIBS libs...): a module of this system, a shared object
# loaded with dlopen (platform/kernel/Module.h), built from the object
# libraries and libraries in LIBS. It exports its entry points and its
# resource table (module.map) and nothing else, and its own calls bind inside
# it (-Bsymbolic), so that a module never reaches another's code or the
# program's; it links the runtime for everything else.
function(duvo_add_module name)
  cmake_parse_arguments(M "" "" "LIBS" ${ARGN})
  add_library(${name} MODULE)
  target_link_libraries(${name} PRIVATE ${M_LIBS} duvort)
  target_link_options(${name} PRIVATE
    "-Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/module.map" -Wl,-Bsymbolic -Wl,--no-undefined)
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/cmake/module.map")
endfunction()

# duvo_embed_file(INPUT OUTPUT SYMBOL [KEEP n]): the build writes OUTPUT, a C++
# source holding the bytes of INPUT (EmbedFile.cmake), whenever INPUT changes.
function(duvo_embed_file input output symbol)
  cmake_parse_arguments(E "" "KEEP" "" ${ARGN})
  set(keep "")
  if(DEFINED E_KEEP)
    set(keep -DKEEP=${E_KEEP})
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${symbol} ${keep}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
    DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake)
endfunction()
