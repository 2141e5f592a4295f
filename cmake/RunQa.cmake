# Runs one QA script on a fresh store in its own work folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(scene_args)
if(SCENE)
  set(scene_args --scene ${SCENE})
endif()
execute_process(COMMAND ${EXE} --headless --script ${SCRIPT} --prefs ${WORK}/prefs.db --data ${WORK} ${scene_args}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "QA script failed (${rc}): ${SCRIPT}")
endif()
