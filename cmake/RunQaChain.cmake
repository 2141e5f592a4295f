# Runs several QA scripts one after another on the same store: each is a fresh start of the game.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB scripts ${DIR}/*.qs)
list(SORT scripts)
foreach(script ${scripts})
  execute_process(COMMAND ${EXE} --headless --script ${script} --prefs ${WORK}/prefs.db --data ${WORK}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "QA script failed (${rc}): ${script}")
  endif()
endforeach()
