# Every header compiles alone: target `headers` compiles, for each header of src/ (and of
# tests/ when the tests are built), a file that includes that header and nothing else, with
# no precompiled header. A header that leans on what its includer happened to include
# before it fails here. Built on request (cmake --build build --target headers), or with
# everything when BRANCHOR_HEADER_CHECK is on.
set(_roots ${CMAKE_SOURCE_DIR}/src/*.h)
if(TARGET b2_testsupport)
  list(APPEND _roots ${CMAKE_SOURCE_DIR}/tests/*.h)
endif()
file(GLOB_RECURSE _headers CONFIGURE_DEPENDS ${_roots})
set(_units)
foreach(_h IN LISTS _headers)
  file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${_h})
  string(MAKE_C_IDENTIFIER ${_rel} _id)
  set(_unit ${CMAKE_BINARY_DIR}/headers/${_id}.cpp)
  # Written only when it changes, so a new configuration compiles nothing again.
  file(CONFIGURE OUTPUT ${_unit} CONTENT "#include \"${_h}\"\n" @ONLY)
  list(APPEND _units ${_unit})
endforeach()
if(BRANCHOR_HEADER_CHECK)
  add_library(headers OBJECT ${_units})
else()
  add_library(headers OBJECT EXCLUDE_FROM_ALL ${_units})
endif()
# The include paths and definitions of the code that includes them.
target_link_libraries(headers PRIVATE b2_app)
if(TARGET b2_testsupport)
  target_link_libraries(headers PRIVATE b2_testsupport)
endif()
# Only the compiler reads these files: nothing is generated for them and nothing links them.
set_target_properties(headers PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
