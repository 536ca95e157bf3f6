# The master database ships with the game. It only has to exist and open, so it is a header and no tables.

find_program(VORLO_TOOL_sqlite3 sqlite3 REQUIRED)

add_custom_command(
  OUTPUT ${VORLO_DATA_DIR}/vorlo3DB_Master.db
  COMMAND ${VORLO_TOOL_sqlite3} ${VORLO_DATA_DIR}/vorlo3DB_Master.db "PRAGMA user_version = 1"
  COMMENT "Making the master database"
  VERBATIM)
add_custom_target(master_database DEPENDS ${VORLO_DATA_DIR}/vorlo3DB_Master.db)
add_dependencies(data master_database)
