# Walks every level in one run from a fresh store (the script is generated from the level scripts),
# in English or, with -DLANG=tr, with the game in Turkish.
if(NOT DEFINED LANG OR LANG STREQUAL "")
  set(LANG en)
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND python3 ${SOURCE}/tools/gen-walkthrough.py ${WORK}/walkthrough.qs --lang ${LANG} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot generate the walkthrough")
endif()
execute_process(COMMAND ${EXE} --headless --script ${WORK}/walkthrough.qs --prefs ${WORK}/prefs.db --data ${WORK}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "walkthrough failed (${rc})")
endif()
