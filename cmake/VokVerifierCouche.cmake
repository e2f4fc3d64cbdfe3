# Run by ctest (cmake -P): with the include path of one core layer, a header of the layer above must
# not be found, while a header of the layer itself is. Preprocessing alone says it.
#   COMPILATEUR, INCLUDES (the layer's include path, joined by |), PROPRE and AU_DESSUS (headers
#   relative to src/), DOSSIER (where to write the two sources).
string(REPLACE "|" ";" includes "${INCLUDES}")
set(options "")
foreach(i IN LISTS includes)
  list(APPEND options "-I${i}")
endforeach()

file(WRITE ${DOSSIER}/propre.cpp "#include \"${PROPRE}\"\n")
execute_process(COMMAND ${COMPILATEUR} -std=c++20 -E ${options} ${DOSSIER}/propre.cpp
  OUTPUT_QUIET ERROR_VARIABLE erreurs RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${PROPRE} ne se compile pas avec le chemin de sa propre couche :\n${erreurs}")
endif()

file(WRITE ${DOSSIER}/au-dessus.cpp "#include \"${AU_DESSUS}\"\n")
execute_process(COMMAND ${COMPILATEUR} -std=c++20 -E ${options} ${DOSSIER}/au-dessus.cpp
  OUTPUT_QUIET ERROR_VARIABLE erreurs RESULT_VARIABLE code)
string(REPLACE "." "\\." motif "${AU_DESSUS}")
if(code EQUAL 0)
  message(FATAL_ERROR "${AU_DESSUS} est visible de la couche du dessous : un include remonterait")
elseif(NOT erreurs MATCHES "${motif}.*(No such file|not found)|not found.*${motif}")
  message(FATAL_ERROR "Échec inattendu pour ${AU_DESSUS} :\n${erreurs}")
endif()
