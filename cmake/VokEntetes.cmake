# Every header of src/ compiles on its own: each is included alone in a file of its own, compiled with
# the include path of its layer, so that a header leaning on what another header of src/ brought in fails
# here (and one that includes back up too). The standard and Qt headers that the layer's headers name are
# precompiled once per layer: they make nine tenths of what such a file parses, and a header of src/ is
# never in that precompiled header.
file(GLOB_RECURSE vok_entetes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h)
set(vok_entetes_cibles "")
foreach(h IN LISTS vok_entetes)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${h})
  vok_layer_of(${rel} layer)
  if(layer STREQUAL "vok_core")
    vok_core_layer_of(${rel} entry)
    vok_core_target_name(${entry} cible)
  else()
    set(cible ${layer})
  endif()
  set(source ${CMAKE_BINARY_DIR}/entetes/${rel}.cpp)
  # Written only when it changes, so that a new configuration rebuilds nothing.
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${rel}\"\n" @ONLY)
  list(APPEND vok_entetes_sources_${cible} ${source})
  list(APPEND vok_entetes_cibles ${cible})
  file(STRINGS ${h} systeme REGEX "^#include <[^>]+>")
  list(TRANSFORM systeme REPLACE "^#include (<[^>]+>).*$" "\\1")
  list(APPEND vok_entetes_systeme_${cible} ${systeme})
endforeach()
list(REMOVE_DUPLICATES vok_entetes_cibles)
foreach(cible IN LISTS vok_entetes_cibles)
  add_library(${cible}_entetes OBJECT ${vok_entetes_sources_${cible}})
  target_link_libraries(${cible}_entetes PRIVATE ${cible})
  # Nothing of these objects is linked: no debug information to write.
  target_compile_options(${cible}_entetes PRIVATE -g0)
  set_target_properties(${cible}_entetes PROPERTIES UNITY_BUILD OFF)
  if(vok_entetes_systeme_${cible})
    list(REMOVE_DUPLICATES vok_entetes_systeme_${cible})
    list(SORT vok_entetes_systeme_${cible})
    target_precompile_headers(${cible}_entetes PRIVATE ${vok_entetes_systeme_${cible}})
  endif()
endforeach()
