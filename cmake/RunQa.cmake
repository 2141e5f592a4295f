# Runs one QA script on a fresh store in its own work folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${EXE} --headless --script ${SCRIPT} --prefs ${WORK}/prefs.db --data ${WORK}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "QA script failed (${rc}): ${SCRIPT}")
endif()
