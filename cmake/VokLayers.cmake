# <layer>_link: what a program links to take a layer. Static layers are taken whole so that the
# registrations made by static objects of each unit are kept; every consumer goes through this target,
# so a layer is never linked both ways.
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
