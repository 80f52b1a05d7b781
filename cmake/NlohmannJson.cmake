# nlohmann-json (Debian's nlohmann-json3-dev) is header-only. A cross build takes the host's
# headers from a folder of their own: adding the host's /usr/include would bring its C library's
# headers in ahead of the cross compiler's.
if(CMAKE_CROSSCOMPILING)
  find_path(ZORVANE_NLOHMANN_JSON_ROOT nlohmann/json.hpp NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
  file(COPY ${ZORVANE_NLOHMANN_JSON_ROOT}/nlohmann DESTINATION ${host_headers})
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${host_headers})
else()
  find_package(nlohmann_json 3.11 REQUIRED)
endif()
