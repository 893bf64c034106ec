# Formula pictures of one full check report, rendered to files through the Qt canvas.
if(BALKA_WITH_QT)
  balka_add_bench(formulas_bench LIBS balka_output_qt)
  set_target_properties(formulas_bench PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endif()
