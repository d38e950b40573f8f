# tallylink.dll: no "lib" prefix, an import library tallylink.lib beside the static one, and
# the entry points exported under their decorated stdcall names (OpenComFiscal@8): the
# __declspec(dllexport) marks of include/tallylink.h are the whole export list, the data
# objects undecorated.
set_target_properties(tallylink PROPERTIES PREFIX "" IMPORT_PREFIX "" IMPORT_SUFFIX ".lib")
set(TALLYLINK_WIN32_LIBS setupapi cfgmgr32 ws2_32 user32)
target_link_libraries(tallylink PRIVATE ${TALLYLINK_WIN32_LIBS})
target_link_libraries(tallylink_static PUBLIC ${TALLYLINK_WIN32_LIBS})

# The library's texts reach the log in code page 850, as the point-of-sale console shows them.
foreach(target tallylink tallylink_static)
  target_compile_options(${target} PRIVATE -fexec-charset=CP850)
endforeach()
# tally-exchange keeps its texts in UTF-8 and writes everything through one writer
# (common/user_text.h): UTF-16 to a console, the console's code page to files and pipes.
