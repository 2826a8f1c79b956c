# The interface's translation catalogues: resources/translations/quorvane_<lang>.ts,
# each checked (an entry whose placeholders differ from its English text stops the
# build: it would garble or drop a value in a filled sentence) and compiled by
# lrelease into translations/quorvane_<lang>.qm beside the program (installed
# under share/quorvane/translations/).

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The languages whose catalogues are complete: the catalogue check demands every
# key translated in these, and in the others only that what is there is sound.
set(QV_TRANSLATIONS_COMPLETE de pt-BR es fr it nl tr ru ar hi ja ko zh-Hans)

set(QV_TRANSLATIONS_SOURCE_DIR ${PROJECT_SOURCE_DIR}/resources/translations)
set(QV_TRANSLATIONS_DIR ${PROJECT_BINARY_DIR}/translations)
set(QV_TRANSLATIONS_SCRIPT ${PROJECT_SOURCE_DIR}/scripts/translations.py)

# qv_translations(<target>): builds every catalogue before <target> and installs
# them into ${QV_DATA_INSTALL_DIR}/translations.
function(qv_translations target)
  file(GLOB catalogues CONFIGURE_DEPENDS ${QV_TRANSLATIONS_SOURCE_DIR}/quorvane_*.ts)
  set(compiled "")
  foreach(ts ${catalogues})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${QV_TRANSLATIONS_DIR}/${name}.qm)
    add_custom_command(
      OUTPUT ${qm}
      COMMAND ${Python3_EXECUTABLE} ${QV_TRANSLATIONS_SCRIPT} check-file ${ts}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${QV_TRANSLATIONS_DIR}
      COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
      DEPENDS ${ts} ${QV_TRANSLATIONS_SCRIPT}
      COMMENT "Checking and compiling ${name}"
      VERBATIM)
    list(APPEND compiled ${qm})
  endforeach()
  add_custom_target(${target}_translations ALL DEPENDS ${compiled})
  add_dependencies(${target} ${target}_translations)
  install(FILES ${compiled} DESTINATION ${QV_DATA_INSTALL_DIR}/translations)
endfunction()
