# <layer>_link: what a program links to take a layer. Static layers are taken whole so that the
# classes that each unit declares to the class registry are kept; every consumer goes through this
# target, so a layer is never linked both ways.
function(vok_layer_link_target layer)
  add_library(${layer}_link INTERFACE)
  if(BUILD_SHARED_LIBS)
    target_link_libraries(${layer}_link INTERFACE ${layer})
  else()
    target_link_libraries(${layer}_link INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
  endif()
endfunction()

# Links the layers into an executable.
function(vok_link_layers target)
  foreach(layer IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE ${layer}_link)
  endforeach()
endfunction()

# The core's folders of src/ in build order. Each folder is one library, vok_<folder>, that links the
# one before it and sees the headers of its own folder and of the folders before it only, so that an
# include that runs back up does not build. A folder may be split into ordered subfolders the same way
# (model/calendar -> vok_model_calendar); the files directly in a split folder go with its first subfolder,
# unless the folder is an entry itself. A new folder takes its place here; `startup` stays last, since it wires every
# unit of the core.
set(VOK_CORE_LAYERS platform framework datafile settings model/calendar model/records model/courses
  placement/model placement/moves placement/solver placement/studyhalls placement/optimiser placement/rooms
  placement/results
  coherence lists courses forecast/tables forecast/services forecast/structures forecast/alignments
  forecast/preparation forecast/displays exchange absences meetings councils repartition publication startup)

# vok_longest_entry(<path relative to src/> <entries> <out>): the longest of the entries the path starts with
# (as a folder), or "".
function(vok_longest_entry rel entries out)
  set(found "")
  set(found_length 0)
  foreach(entry IN LISTS entries)
    string(LENGTH "${entry}" n)
    if(rel MATCHES "^${entry}/" AND n GREATER found_length)
      set(found ${entry})
      set(found_length ${n})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# vok_core_layer_of(<path relative to src/> <out>): the entry of VOK_CORE_LAYERS a core file belongs to
# (the longest one its path starts with), or "" when none.
function(vok_core_layer_of rel out)
  set(found "")
  get_filename_component(dir "${rel}" DIRECTORY)
  # A file directly in a split folder that is no entry itself: the folder's first subfolder.
  foreach(entry IN LISTS VOK_CORE_LAYERS)
    if(dir AND NOT dir IN_LIST VOK_CORE_LAYERS AND entry MATCHES "^${dir}/")
      set(${out} ${entry} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  vok_longest_entry("${rel}" "${VOK_CORE_LAYERS}" found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# vok_core_target_name(<entry> <out>): the library of an entry of VOK_CORE_LAYERS (vok_model_calendar).
function(vok_core_target_name entry out)
  string(REPLACE "/" "_" name "${entry}")
  set(${out} vok_${name} PARENT_SCOPE)
endfunction()

# Folders whose code draws (vok_gfx) or shows windows (vok_ui); every gfx/ subfolder is vok_gfx and every
# ui/ subfolder vok_ui too.
set(VOK_GFX_DIRS printing)
set(VOK_UI_DIRS controls grid shell)

# vok_layer_of(<path relative to src/ or tests/> <out>): vok_core, vok_gfx or vok_ui.
function(vok_layer_of rel out)
  string(REGEX MATCH "^[^/]+" top "${rel}")
  if(rel MATCHES "(^|/)ui/" OR top IN_LIST VOK_UI_DIRS AND NOT rel MATCHES "(^|/)gfx/")
    set(${out} vok_ui PARENT_SCOPE)
  elseif(rel MATCHES "(^|/)gfx/" OR top IN_LIST VOK_GFX_DIRS)
    set(${out} vok_gfx PARENT_SCOPE)
  else()
    set(${out} vok_core PARENT_SCOPE)
  endif()
endfunction()

# The window side is ordered like the core, one library per entry, each linking the one before it and
# seeing the headers of its own folder and of the entries before it only: the entries below the ui/
# folders, then every ui/ folder of a core folder in the order of VOK_CORE_LAYERS (placement/ui ->
# vok_placement_ui, found by itself: a new one needs no line here), then the entries above them; `shell`
# stays last, since it alone knows every window. A lower entry reaches a higher one through hooks.
set(VOK_UI_LAYERS_BAS controls printing/ui grid)
# printing/timetables/ui, printing/plannings/ui and printing/lists/ui: the print windows, above every
# subsystem's ui/ folder (they print what those show).
set(VOK_UI_LAYERS_HAUT printing/timetables/ui printing/plannings/ui printing/lists/ui shell/workgroups shell)

# vok_ui_layers(<src folder> <out>): the entries of the window side in build order, those of
# VOK_UI_LAYERS_BAS that exist, the ui/ folders, VOK_UI_LAYERS_HAUT. A ui/ folder whose core folder has no
# place in VOK_CORE_LAYERS stops the configuration.
function(vok_ui_layers src out)
  set(entries "")
  foreach(entry IN LISTS VOK_UI_LAYERS_BAS)
    if(IS_DIRECTORY ${src}/${entry})
      list(APPEND entries ${entry})
    endif()
  endforeach()
  file(GLOB_RECURSE dirs LIST_DIRECTORIES true RELATIVE ${src} CONFIGURE_DEPENDS ${src}/*)
  set(ranked "")
  foreach(d IN LISTS dirs)
    if(NOT IS_DIRECTORY ${src}/${d} OR NOT d MATCHES "/ui$" OR d IN_LIST VOK_UI_LAYERS_BAS
       OR d IN_LIST VOK_UI_LAYERS_HAUT)
      continue()
    endif()
    string(REGEX REPLACE "/ui$" "" parent "${d}")
    vok_core_layer_of(${parent}/x.cpp core)
    list(FIND VOK_CORE_LAYERS "${core}" rank)
    if(rank LESS 0)
      message(FATAL_ERROR "src/${d}/ has no place in the window side: src/${parent}/ has none in VOK_CORE_LAYERS")
    endif()
    # Zero-padded, so that the text order is the rank's.
    string(LENGTH "${rank}" n)
    math(EXPR pad "4 - ${n}")
    string(REPEAT "0" ${pad} zeros)
    list(APPEND ranked "${zeros}${rank}|${d}")
  endforeach()
  list(SORT ranked)
  foreach(r IN LISTS ranked)
    string(REGEX REPLACE "^[0-9]+[|]" "" d "${r}")
    list(APPEND entries ${d})
  endforeach()
  foreach(entry IN LISTS VOK_UI_LAYERS_HAUT)
    list(APPEND entries ${entry})
  endforeach()
  set(${out} ${entries} PARENT_SCOPE)
endfunction()

# vok_ui_layer_of(<path relative to src/> <entries> <out>): the entry a window file belongs to (the
# longest one its path starts with), or "".
function(vok_ui_layer_of rel entries out)
  vok_longest_entry("${rel}" "${entries}" found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# vok_ui_target_name(<entry> <out>): the library of an entry of the window side (vok_placement_ui).
function(vok_ui_target_name entry out)
  vok_core_target_name(${entry} name)
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# vok_racine_dossier(<folder> <root>): links under <root>/<folder> the files of src/<folder> and those of
# its subfolders that are no library of their own (a ui/ or gfx/ folder, an entry of a layer list), so
# that a layer's include path names its own files and no other layer's.
function(vok_racine_dossier folder root)
  set(dest ${root}/${folder})
  if(IS_SYMLINK ${dest})
    file(REMOVE ${dest})
  endif()
  file(MAKE_DIRECTORY ${dest})
  set(src ${CMAKE_SOURCE_DIR}/src/${folder})
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${src} CONFIGURE_DEPENDS ${src}/*)
  set(wanted "")
  foreach(c IN LISTS children)
    if(IS_DIRECTORY ${src}/${c})
      if(c STREQUAL "ui" OR c STREQUAL "gfx" OR "${folder}/${c}" IN_LIST VOK_CORE_LAYERS
         OR "${folder}/${c}" IN_LIST VOK_UI_LAYERS_BAS OR "${folder}/${c}" IN_LIST VOK_UI_LAYERS_HAUT)
        continue()
      endif()
      # A subfolder holding a library of its own further down (printing/timetables/ui, printing/lists/ui) is laid out the same way
      # rather than linked whole, so that the library's headers stay out of this layer.
      set(nested FALSE)
      if(IS_DIRECTORY ${src}/${c}/ui OR IS_DIRECTORY ${src}/${c}/gfx)
        set(nested TRUE)
      endif()
      foreach(e IN LISTS VOK_CORE_LAYERS VOK_UI_LAYERS_BAS VOK_UI_LAYERS_HAUT)
        if(e MATCHES "^${folder}/${c}/")
          set(nested TRUE)
        endif()
      endforeach()
      if(nested)
        list(APPEND wanted ${c})
        if(IS_SYMLINK ${dest}/${c})
          file(REMOVE ${dest}/${c})
        endif()
        vok_racine_dossier(${folder}/${c} ${root})
        continue()
      endif()
    endif()
    list(APPEND wanted ${c})
    if(NOT EXISTS ${dest}/${c} AND NOT IS_SYMLINK ${dest}/${c})
      file(CREATE_LINK ${src}/${c} ${dest}/${c} SYMBOLIC)
    endif()
  endforeach()
  # Links left by an earlier layout (a file moved, a subfolder become a library) would let an include run
  # back up in a build that is not clean: they go.
  file(GLOB present LIST_DIRECTORIES true RELATIVE ${dest} ${dest}/*)
  foreach(c IN LISTS present)
    if(IS_SYMLINK ${dest}/${c} AND NOT c IN_LIST wanted)
      file(REMOVE ${dest}/${c})
    endif()
  endforeach()
endfunction()

# The include root of one folder: a directory holding links to that folder's files only (see
# vok_racine_dossier), so that a layer's include path names its own folder and no other. For a subfolder
# (model/records) the root holds model/records alone; the first subfolder's root also links the files
# directly in the split folder.
function(vok_layer_include_root folder out)
  string(REPLACE "/" "_" name "${folder}")
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  vok_racine_dossier(${folder} ${root})
  get_filename_component(dir "${folder}" DIRECTORY)
  if(dir AND NOT dir IN_LIST VOK_CORE_LAYERS)
    set(first "")
    foreach(entry IN LISTS VOK_CORE_LAYERS)
      if(entry MATCHES "^${dir}/")
        set(first ${entry})
        break()
      endif()
    endforeach()
    if(first STREQUAL folder)
      file(GLOB loose RELATIVE ${CMAKE_SOURCE_DIR}/src/${dir} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.h)
      foreach(h IN LISTS loose)
        if(NOT EXISTS ${root}/${dir}/${h})
          file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${dir}/${h} ${root}/${dir}/${h} SYMBOLIC)
        endif()
      endforeach()
    endif()
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# Each layer (a core layer, vok_gfx, vok_ui) compiles its files in batches of VOK_LOT (UNITY_BUILD), as the
# tests do, so a file-local name (of an anonymous namespace, or static) needs a name of its own within its
# layer. Batches move as files come and go, so after each build of the layer scripts/noms-locaux fails on any
# such name that two of its files define, in one batch or not (and removes the library, so the next build
# checks again).
# The debug information leaves out type aliases, types, enumerators and constants never stored: before each
# link of the layer scripts/noms-sources reads them from its source files and fails the link on any name
# that two files declare at namespace scope, or that one declares outside a named namespace while another
# takes a namespace holding that name through "using namespace".
function(vok_layer_batches target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VOK_LOT})
  add_custom_command(TARGET ${target} PRE_LINK
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/noms-sources --racine ${PROJECT_SOURCE_DIR}/src
      "$<TARGET_PROPERTY:${target},SOURCES>"
    COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/noms-locaux --effacer $<TARGET_FILE:${target}>
    VERBATIM)
endfunction()
