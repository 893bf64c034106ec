// The arrangements of the live load in the check report: their list in chapter 1, and the arrangement
// each check's numbers come from.

#include <string>

#include "report/check/parts.h"

namespace balka {

namespace {

// Gives the first row of Check.Rows with that check and part, or null when none matches.
const SummaryRow* RowOf(const CheckReportData& data, SummaryCheck check, std::size_t part) {
    for (const SummaryRow& row : data.Check.Rows) {
        if (row.Check == check && row.Part == part) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

CheckReportData CheckReportData::For(SummaryCheck check, std::size_t part) const {
    const SummaryRow* row = RowOf(*this, check, part);
    // With no such row, no arrangement, or an index past Check.Arrangements, the data comes back
    // unchanged. Otherwise Form and Check stay, and Input and Section become the governing
    // arrangement's, so the check's numbers are computed from that loading.
    if (row == nullptr || !row->Arrangement || *row->Arrangement >= Check.Arrangements.size()) {
        return *this;
    }
    const LoadArrangement& arrangement = Check.Arrangements[*row->Arrangement];
    return {Form, Check, arrangement.Input, arrangement.Section};
}

void WriteArrangement(ReportDocument& d, const CheckReportData& data, SummaryCheck check, std::size_t part) {
    const SummaryRow* row = RowOf(data, check, part);
    // Writes nothing in the same cases in which For keeps the data unchanged.
    if (row == nullptr || !row->Arrangement || *row->Arrangement >= data.Check.Arrangements.size()) {
        return;
    }
    d.Append("Определяющее загружение: временная нагрузка " +
             ArrangementPlace(data.Check.Arrangements[*row->Arrangement].LiveSpans, data.Input.Spans.size()) +
             ".<br><br>");
}

void WriteArrangementList(ReportDocument& d, const CheckReportData& data) {
    // With no arrangements there is no list, and not even the closing sentence.
    if (data.Check.Arrangements.empty()) {
        return;
    }
    d.Append(
        "Учтено невыгодное расположение временной нагрузки: постоянная нагрузка приложена ко всем пролетам, "
        "временная рассмотрена в каждом из загружений:<br>");
    // Arrangements are numbered from 1; each line but the last ends in a semicolon, and the last
    // in a full stop.
    for (std::size_t i = 0; i < data.Check.Arrangements.size(); ++i) {
        d.Append(std::to_string(i + 1) + ") временная нагрузка " +
                 ArrangementPlace(data.Check.Arrangements[i].LiveSpans, data.Input.Spans.size()) +
                 (i + 1 < data.Check.Arrangements.size() ? ";<br>" : ".<br>"));
    }
    d.Append("Каждая проверка выполнена для загружения, в котором ее использование наибольшее.<br>");
}

}  // namespace balka
