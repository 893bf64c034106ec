# "Подбор" over 10,000 sections, without and with its table written.
balka_add_bench(selection_bench LIBS balka_design)
set_target_properties(selection_bench PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
