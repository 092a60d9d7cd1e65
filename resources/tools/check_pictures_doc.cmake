# The rows of pictures.md's table are exactly what picture_maker --table prints.
execute_process(COMMAND ${MAKER} --table OUTPUT_VARIABLE rows RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "picture_maker --table failed: ${made}")
endif()
file(READ ${DOC} doc)
string(FIND "${doc}" "${rows}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "pictures.md does not list the table: paste the output of "
                      "picture_maker --table into it")
endif()
