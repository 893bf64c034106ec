# Start-up of the window program: the application, the six forms and the first paint of the main window.
if(BALKA_WITH_QT)
  balka_add_bench(startup_bench LIBS balka_window)
  set_target_properties(startup_bench PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endif()
