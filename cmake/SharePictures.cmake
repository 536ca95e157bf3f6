# A share SDK wants files, so these two library bitmaps are painted when the game is installed.
install(CODE [[
  set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/vorlo3/shareicon")
  file(MAKE_DIRECTORY "${folder}")
  foreach(name icon1 icon2)
    execute_process(COMMAND "$<TARGET_FILE:sheet>" bitmap share/${name} "${folder}/${name}.png" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
]])
