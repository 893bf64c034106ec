# One full "Проверка" with its pictures drawn through the Qt canvas and both documents written.
if(BALKA_WITH_QT)
  balka_add_bench(checkreport_bench LIBS balka_design balka_output_qt)
  set_target_properties(checkreport_bench PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endif()
