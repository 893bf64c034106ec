# One full "Подбор" over 10,000 sections with its table written.
balka_add_bench(selectionreport_bench LIBS balka_design)
set_target_properties(selectionreport_bench PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
