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

# Folders whose code draws (vok_gfx) or shows windows (vok_ui); every ui/ subfolder is vok_ui too.
set(VOK_GFX_DIRS printing)
set(VOK_UI_DIRS controls grid shell)
