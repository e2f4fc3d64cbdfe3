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
# include that runs back up does not build. A new folder takes its place here; `startup` stays last,
# since it wires every unit of the core.
set(VOK_CORE_LAYERS platform framework datafile settings model placement coherence forecast exchange startup)

# Folders whose code draws (vok_gfx) or shows windows (vok_ui); every gfx/ subfolder is vok_gfx and every
# ui/ subfolder vok_ui too.
set(VOK_GFX_DIRS printing)
set(VOK_UI_DIRS controls grid shell)

# vok_layer_of(<path relative to src/ or tests/> <out>): vok_core, vok_gfx or vok_ui.
function(vok_layer_of rel out)
  string(REGEX MATCH "^[^/]+" top "${rel}")
  if(rel MATCHES "(^|/)gfx/" OR top IN_LIST VOK_GFX_DIRS)
    set(${out} vok_gfx PARENT_SCOPE)
  elseif(rel MATCHES "(^|/)ui/" OR top IN_LIST VOK_UI_DIRS)
    set(${out} vok_ui PARENT_SCOPE)
  else()
    set(${out} vok_core PARENT_SCOPE)
  endif()
endfunction()

# The include root of one folder: a directory holding only a link to that folder, so that a layer's
# include path names its own folder and no other.
function(vok_layer_include_root folder out)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()
