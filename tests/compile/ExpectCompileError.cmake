# Compiles case CASE of FILE. With EXPECT empty it must compile; otherwise it must fail with an
# error that matches EXPECT, so that a failure for any other reason is not taken for success.
execute_process(
  COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${SOURCE_DIR}/src -DTARN_CASE=${CASE} ${FILE}
  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(EXPECT STREQUAL "")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the well-typed uses do not compile:\n${errors}")
  endif()
elseif(result EQUAL 0)
  message(FATAL_ERROR "case ${CASE} compiles, but its types do not match")
elseif(NOT errors MATCHES "${EXPECT}")
  message(FATAL_ERROR "case ${CASE} fails for another reason than \"${EXPECT}\":\n${errors}")
endif()
