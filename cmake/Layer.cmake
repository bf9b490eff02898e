# vs_layer(NAME DIR [QT | QTGUI] [EXCLUDE SUBDIR...] [DEPS ...]): one static library
# per source folder and its subfolders (a layer's window families), less the
# subfolders that are layers of their own. Sources are globbed so a new file
# needs no edit here. A folder with no sources yet becomes an interface
# library, so the tree always configures. QT links Qt's widgets, QTGUI only
# its painting (Core and Gui).
function(vs_layer name dir)
  cmake_parse_arguments(L "QT;QTGUI" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(sub ${L_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${dir}/${sub}/")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    if(L_QT)
      target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
    elseif(L_QTGUI)
      target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# vs_test(NAME DIR [EXCLUDE SUBDIR...] [EXTRA DIR...] DEPS LIB...): one GoogleTest
# program per test folder and its subfolders, which mirror the source folders.
function(vs_test name dir)
  cmake_parse_arguments(T "" "" "EXCLUDE;EXTRA;DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(sub ${T_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${dir}/${sub}/")
  endforeach()
  foreach(extra ${T_EXTRA})
    file(GLOB_RECURSE extra_srcs CONFIGURE_DEPENDS ${extra}/*.cpp)
    list(APPEND srcs ${extra_srcs})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_DEPS} vs_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VS_DIST_DIR="${VENTSIZER_DIST}"
    VS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()
