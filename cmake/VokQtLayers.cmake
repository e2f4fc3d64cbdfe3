# vok_gfx (Qt Gui: what draws without a window) and the window side (Qt Widgets: controls and windows), on
# top of the core. Sources are taken from src/ by vok_layer_of; included from src/CMakeLists.txt.
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets Network PrintSupport)

file(GLOB_RECURSE vok_qt_all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
vok_ui_layers(${CMAKE_CURRENT_SOURCE_DIR} vok_ui_entries)
set(VOK_UI_LAYERS ${vok_ui_entries} PARENT_SCOPE)
set(vok_gfx_sources "")
set(vok_gfx_folders "")
foreach(f IN LISTS vok_qt_all_sources)
  file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${f})
  # The program's entry builds into the executable only.
  if(rel STREQUAL "shell/main.cpp")
    continue()
  endif()
  vok_layer_of(${rel} layer)
  if(layer STREQUAL "vok_gfx")
    list(APPEND vok_gfx_sources ${f})
    string(REGEX MATCH "^(.*/)?gfx/" sub "${rel}")
    if(sub)
      string(REGEX REPLACE "/$" "" folder "${sub}")
    else()
      string(REGEX MATCH "^[^/]+" folder "${rel}")
    endif()
    list(APPEND vok_gfx_folders ${folder})
  elseif(layer STREQUAL "vok_ui")
    vok_ui_layer_of(${rel} "${vok_ui_entries}" entry)
    if(NOT entry)
      get_filename_component(dir ${rel} DIRECTORY)
      message(FATAL_ERROR "src/${dir}/ has no place in the window side (cmake/VokLayers.cmake)")
    endif()
    list(APPEND vok_ui_sources_${entry} ${f})
  endif()
endforeach()

add_library(vok_gfx ${vok_gfx_sources})
set_target_properties(vok_gfx PROPERTIES AUTOMOC ON)
vok_layer_batches(vok_gfx)
# giflib: the report's pages become GIF pictures for the e-mail and the HTML pages.
find_package(GIF REQUIRED)
target_link_libraries(vok_gfx PUBLIC vok_core_link Qt6::Gui PRIVATE GIF::GIF)
list(REMOVE_DUPLICATES vok_gfx_folders)
foreach(folder IN LISTS vok_gfx_folders)
  vok_racine_dossier(${folder} ${CMAKE_BINARY_DIR}/layers/vok_gfx)
endforeach()
target_include_directories(vok_gfx PUBLIC ${CMAKE_BINARY_DIR}/layers/vok_gfx)
target_precompile_headers(vok_gfx PRIVATE
  <cstdint> <string> <vector> <functional> <QtCore/QRect> <QtCore/QString> <QtGui/QColor> <QtGui/QFont>
  <QtGui/QFontMetrics> <QtGui/QImage> <QtGui/QPainter>)
vok_layer_link_target(vok_gfx)

# One library per entry of the window side (vok_controls, vok_grid, vok_placement_ui ... vok_shell), each
# on the one before it. They share one precompiled header, built with the first.
set(previous vok_gfx)
set(first "")
foreach(entry IN LISTS vok_ui_entries)
  if(NOT vok_ui_sources_${entry})
    message(FATAL_ERROR "src/${entry}/ holds no source: remove it from the window side's entries")
  endif()
  vok_core_target_name(${entry} layer)
  add_library(${layer} ${vok_ui_sources_${entry}})
  set_target_properties(${layer} PROPERTIES AUTOMOC ON)
  vok_layer_batches(${layer})
  string(REPLACE "/" "_" name "${entry}")
  set(root ${CMAKE_BINARY_DIR}/layers/ui_${name})
  vok_racine_dossier(${entry} ${root})
  target_include_directories(${layer} PUBLIC ${root})
  if(first)
    target_link_libraries(${layer} PUBLIC ${previous}_link)
    target_precompile_headers(${layer} REUSE_FROM ${first})
  else()
    # Network: the local socket through which a second instance brings the first one to the front.
    # PrintSupport: the list of the printers installed, which the print commands need.
    target_link_libraries(${layer} PUBLIC ${previous}_link Qt6::Widgets Qt6::Network Qt6::PrintSupport)
    target_precompile_headers(${layer} PRIVATE
      <cstdint> <string> <vector> <functional> <memory> <QtCore/QPointer> <QtCore/QString> <QtGui/QPainter>
      <QtGui/QKeyEvent> <QtWidgets/QApplication> <QtWidgets/QDialog> <QtWidgets/QLabel> <QtWidgets/QScrollBar>
      <QtWidgets/QWidget>)
    set(first ${layer})
  endif()
  vok_layer_link_target(${layer})
  set(previous ${layer})
endforeach()

# xcb (which Qt's own X platform loads anyway): the start-up tries the display before Qt does, since Qt aborts
# in English on a display that does not answer.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${previous} PRIVATE PkgConfig::XCB)

# The letters' spell check.
pkg_check_modules(HUNSPELL REQUIRED IMPORTED_TARGET hunspell)
vok_core_target_name(publication/ui publication_ui_layer)
target_link_libraries(${publication_ui_layer} PRIVATE PkgConfig::HUNSPELL)

# vok_ui: the whole window side, as the tests and the program take it.
add_library(vok_ui INTERFACE)
add_library(vok_ui_link INTERFACE)
target_link_libraries(vok_ui INTERFACE ${previous})
target_link_libraries(vok_ui_link INTERFACE ${previous}_link)

# The program.
add_executable(vok shell/main.cpp)
vok_link_layers(vok vok_ui)
