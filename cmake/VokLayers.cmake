# Links the layers into an executable. Static layers are taken whole so that
# the registrations made by static objects of each unit are kept.
function(vok_link_layers target)
  foreach(layer IN LISTS ARGN)
    if(BUILD_SHARED_LIBS)
      target_link_libraries(${target} PRIVATE ${layer})
    else()
      target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
    endif()
  endforeach()
endfunction()

# Folders whose code draws (vok_gfx) or shows windows (vok_ui); every ui/ subfolder is vok_ui too.
set(VOK_GFX_DIRS printing)
set(VOK_UI_DIRS controls grid shell)
