# Every header of src/ compiles on its own: each is included alone in a file of its own, compiled with
# the include path of its layer and without the precompiled headers, so that a header leaning on what
# another header or a precompiled header brought in fails here (and one that includes back up too).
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
endforeach()
list(REMOVE_DUPLICATES vok_entetes_cibles)
foreach(cible IN LISTS vok_entetes_cibles)
  add_library(${cible}_entetes OBJECT ${vok_entetes_sources_${cible}})
  target_link_libraries(${cible}_entetes PRIVATE ${cible})
  # Nothing of these objects is linked: no debug information to write.
  target_compile_options(${cible}_entetes PRIVATE -g0)
  set_target_properties(${cible}_entetes PROPERTIES UNITY_BUILD OFF)
endforeach()
