# The game: one library whose folders are the subsystems. Sources are picked up by folder, so a
# new class is a new file pair and nothing else.
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/data/*.cpp
  ${CMAKE_SOURCE_DIR}/screens/*.cpp
  ${CMAKE_SOURCE_DIR}/learning/*.cpp
  ${CMAKE_SOURCE_DIR}/battle/*.cpp
  ${CMAKE_SOURCE_DIR}/rewards/*.cpp
  ${CMAKE_SOURCE_DIR}/resources/screens/*.cpp)

add_library(game STATIC ${GAME_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
target_include_directories(game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(game PUBLIC engine PkgConfig::SQLITE3 PkgConfig::NETTLE PkgConfig::CURL
                                  nlohmann_json::nlohmann_json)
