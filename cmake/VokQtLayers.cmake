# vok_gfx (Qt Gui: what draws without a window) and vok_ui (Qt Widgets: controls and windows), on top of the
# core. Sources are taken from src/ by vok_layer_of; included from src/CMakeLists.txt.
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets Network PrintSupport)

# Each layer sees the headers of its own folders (a top folder, or a gfx/ or ui/ subfolder), on top of
# the core's: its include root holds a link to each of them.
function(vok_qt_include_root target rel)
  string(REGEX MATCH "^(.*/)?(gfx|ui)/" sub "${rel}")
  if(sub)
    string(REGEX REPLACE "/$" "" folder "${sub}")
  else()
    string(REGEX MATCH "^[^/]+" folder "${rel}")
  endif()
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  if(NOT EXISTS ${root}/${folder})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
endfunction()

file(GLOB_RECURSE vok_qt_all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
set(vok_gfx_sources "")
set(vok_ui_sources "")
foreach(f IN LISTS vok_qt_all_sources)
  file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${f})
  # The program's entry builds into the executable only.
  if(rel STREQUAL "shell/main.cpp")
    continue()
  endif()
  vok_layer_of(${rel} layer)
  if(layer STREQUAL "vok_gfx")
    list(APPEND vok_gfx_sources ${f})
    vok_qt_include_root(vok_gfx ${rel})
  elseif(layer STREQUAL "vok_ui")
    list(APPEND vok_ui_sources ${f})
    vok_qt_include_root(vok_ui ${rel})
  endif()
endforeach()

add_library(vok_gfx ${vok_gfx_sources})
set_target_properties(vok_gfx PROPERTIES AUTOMOC ON)
vok_layer_batches(vok_gfx)
target_link_libraries(vok_gfx PUBLIC vok_core_link Qt6::Gui)
target_include_directories(vok_gfx PUBLIC ${CMAKE_BINARY_DIR}/layers/vok_gfx)
target_precompile_headers(vok_gfx PRIVATE
  <cstdint> <string> <vector> <functional> <QtCore/QRect> <QtCore/QString> <QtGui/QColor> <QtGui/QFont>
  <QtGui/QFontMetrics> <QtGui/QImage> <QtGui/QPainter>)
vok_layer_link_target(vok_gfx)

add_library(vok_ui ${vok_ui_sources})
set_target_properties(vok_ui PROPERTIES AUTOMOC ON)
vok_layer_batches(vok_ui)
# Network: the local socket through which a second instance brings the first one to the front.
# PrintSupport: the list of the printers installed, which the print commands need.
target_link_libraries(vok_ui PUBLIC vok_gfx_link Qt6::Widgets Qt6::Network Qt6::PrintSupport)
# xcb (which Qt's own X platform loads anyway): the start-up tries the display before Qt does, since Qt aborts
# in English on a display that does not answer.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(vok_ui PRIVATE PkgConfig::XCB)
target_include_directories(vok_ui PUBLIC ${CMAKE_BINARY_DIR}/layers/vok_ui)
target_precompile_headers(vok_ui PRIVATE
  <cstdint> <string> <vector> <functional> <memory> <QtCore/QPointer> <QtCore/QString> <QtGui/QPainter>
  <QtGui/QKeyEvent> <QtWidgets/QApplication> <QtWidgets/QDialog> <QtWidgets/QLabel> <QtWidgets/QScrollBar>
  <QtWidgets/QWidget>)
vok_layer_link_target(vok_ui)

# The program.
add_executable(vok shell/main.cpp)
vok_link_layers(vok vok_ui)
