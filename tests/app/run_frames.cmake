# Runs the executable for a few frames and checks that the launch lines come out in order.
# The data folder starts empty: nothing an earlier run left is read. CHANNEL, when given, picks
# the SDK list; the publisher's channel must also start its SDK.
set(channel_args)
if(DEFINED CHANNEL)
  set(channel_args --channel "${CHANNEL}")
endif()
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${TOVRANE}" --headless --frames 3 --assets "${ASSETS}" --data "${DATA}" ${channel_args}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE "${DATA}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tovrane --frames 3 exited ${rc}\n${out}\n${err}")
endif()
set(expected
  "<color=green>[MainLauncher]SceneMain</color>"
  "<color=green>[MainLauncher]Main</color>"
  "[EngineEventSystem]Init"
  "[EngineLauncher]Launcher EngineEventSystem"
  "[AppInfo]AppInfo:\n{"
  "[EngineLauncher]ParseAppInfo Time:"
  "[AppMain]Main Time: "
  "[Application]Init tovrane"
  "[Application]Enable tovrane"
  "[PlatformOS]Init"
  "[Channel]Init"
  "[GlobalMgr]StartUp Start"
  "[ModuleMgr]StartUpAllModule"
  "[GlobalMgr]StartUp End"
  "[Application]StartUpGameMain"
  "[GameMgr]InitialMain"
  "[SceneMgr]Start To Init Main Scene 0 Idx")
if(CHANNEL STREQUAL "halvenor")
  list(APPEND expected "[HalvenorSDK]InitSDK" "[HalvenorSDK]init success: {}")
else()
  if(out MATCHES "\\[HalvenorSDK\\]")
    message(FATAL_ERROR "the default channel reached the publisher SDK:\n${out}")
  endif()
endif()
set(rest "${out}")
foreach(line IN LISTS expected)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing or out of order: ${line}\n--- output ---\n${out}")
  endif()
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
if(out MATCHES "\\[ERROR\\]")
  message(FATAL_ERROR "errors in a clean start:\n${out}")
endif()
execute_process(COMMAND "${TOVRANE}" --no-such-option RESULT_VARIABLE bad OUTPUT_QUIET ERROR_VARIABLE usage)
if(NOT bad EQUAL 2 OR NOT usage MATCHES "usage: tovrane")
  message(FATAL_ERROR "an unknown option should print the usage and exit 2, got ${bad}: ${usage}")
endif()
