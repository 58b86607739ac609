# The browser build: the game, its web backend and the page, written to one folder that any
# static web server can serve (index.html, tarnhollow.js, tarnhollow.wasm, tarnhollow.data).
set(TARN_WEB_OUTPUT ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Folder the browser build is written to")
set(TARN_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH
    "The font the page draws its texts in")

file(GLOB_RECURSE TARN_WEB_SRCS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/engine/backend/web/*.cpp)
add_library(tarn_backend_web STATIC ${TARN_WEB_SRCS})
target_link_libraries(tarn_backend_web PUBLIC tarn_engine)

file(GLOB_RECURSE TARN_APP_SRCS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
list(FILTER TARN_APP_SRCS EXCLUDE REGEX "/src/app/(main|HeadlessMain|WebMain|WindowedRun)\\.cpp$")
add_library(tarn_app STATIC ${TARN_APP_SRCS})
target_link_libraries(tarn_app PUBLIC tarn_game)

add_executable(tarnhollow ${CMAKE_SOURCE_DIR}/src/app/WebMain.cpp)
target_link_libraries(tarnhollow PRIVATE tarn_app tarn_backend_web)
set(TARN_WEB_BRIDGE ${CMAKE_SOURCE_DIR}/src/engine/backend/web/WebBridge.js)
set_target_properties(tarnhollow PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${TARN_WEB_OUTPUT}
  LINK_DEPENDS "${TARN_WEB_BRIDGE}")
target_link_options(tarnhollow PRIVATE
  "--js-library=${TARN_WEB_BRIDGE}"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXIT_RUNTIME=0
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','UTF8ToString']"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets"
  "--preload-file=${TARN_WEB_FONT}@/fonts/DejaVuSans.ttf")
add_custom_command(OUTPUT ${TARN_WEB_OUTPUT}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${TARN_WEB_OUTPUT}/index.html
  DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html)
add_custom_target(tarn_web_page ALL DEPENDS ${TARN_WEB_OUTPUT}/index.html)
