// The forces that go into the beam at one place, in the check report: the top flange crushed under each point
// load, and the web carrying the supports' reactions and the point loads against the capacity its maker
// gives.

#include <string>

#include "common/number_format.h"
#include "design/local_checks.h"
#include "design/section_calculation.h"
#include "input/load_duration.h"
#include "output/html_text.h"
#include "report/check/parts.h"
#include "report/report_html.h"

namespace balka {

namespace {

// "<b>Нагрузка 2 «Стойка».</b>"
std::string LoadHeading(const DesignInput& in, std::size_t index) {
    // at() throws std::out_of_range when the index is past the further loads. The heading counts
    // loads from 1, so index 1 gives "Нагрузка 2". The name is escaped with HtmlText and is left
    // out when it is empty.
    const ExtraLoad& load = in.ExtraLoads.at(index);
    return "<br><b>Нагрузка " + std::to_string(index + 1) +
           (load.Name.empty() ? std::string() : " «" + HtmlText(load.Name) + "»") + ".</b><br><br>";
}

// The index among a check's rows of the row of a given load, for the utilisation and the arrangement.
std::optional<std::size_t> RowOfLoad(const CheckReportData& data, SummaryCheck check, std::size_t load) {
    // Takes the first summary row whose check kind and load both match, and returns that row's
    // Part. When no row matches it returns nullopt, and the caller then writes no utilisation.
    for (const SummaryRow& row : data.Check.Rows) {
        if (row.Check == check && row.Load == load) {
            return row.Part;
        }
    }
    return std::nullopt;
}

// Writes one point load's block: the heading, an optional note about the support, and then one of
// two things. Either a sentence that there is no crushing, or the resistance, the required width,
// the check at the given width, the verdict and the utilisation. Each early return cuts off
// everything after it.
void WritePointBearingOf(ReportDocument& d, const CheckReportData& data, const PointBearingRecord& record) {
    const auto n = [&](double x) { return d.Number(x); };
    // record.Load counts from 1, so Load 3 reads ExtraLoads[2].
    const std::size_t index = static_cast<std::size_t>(record.Load - 1);
    const ExtraLoad& load = data.Input.ExtraLoads.at(index);
    d.Append(LoadHeading(data.Input, index));
    // OnSupport holds the number of the support the load stands over, and is written straight into
    // the sentence.
    if (load.OnSupport) {
        d.Append("Нагрузка стоит в пределах половины длины опирания опоры " +
                 std::to_string(*load.OnSupport) +
                 " и передается непосредственно на нее; в расчете она приложена над опорой.<br><br>");
    }
    // Written as a negation so that zero, negative and NaN forces all take this branch. The return
    // comes before the resistance, so such a load gets no formulas and no utilisation.
    if (!(record.Force > 0.0)) {
        d.Append("Расчетная нагрузка P = " + n(record.Force) +
                 " кгс не прижимает стойку к поясу, смятия нет.<br>");
        return;
    }
    // Only typesets the projection: the design point load times the cosine of the angle, shown as
    // equal to record.Force. For example, 1000 kgf at 30° shows 866.
    if (data.Input.Inclined) {
        d.Append(
            "Пояс сминает составляющая нагрузки по нормали к оси балки: P = " + n(DesignPointLoad(load)) +
            "·cos " + n(data.Input.Angle) + "&deg; = " + n(record.Force) + " кгс.<br>");
    }
    // The share and m_д,1 belong to this load alone (Md1OfLoad), not to the beam's in.Md1. The
    // resistance formula below uses the same per-load factor.
    d.Append("Доля длительной части нагрузки " +
             FormatNumberPrecision(LoadLongTermShare(load), 4, d.DecimalSeparator()) + ", m" + Index("д,1") +
             " = " + n(Md1OfLoad(load)) + ":<br><br>");
    const DesignInput& in = data.Input;
    // The constant kCrushingAcrossGrain takes the place of a normative value from the section. All
    // other factors come from the input, as in chapter 2. The result printed is record.Resistance;
    // this text does not recompute it.
    d.Formula(
        "R$sub${см.90}=R$sub${см.90,н}*m$sub${в}*m$sub${т}*m$sub${д,1}*m$sub${о}*m$sub${а}/&gamma&$sub${"
        "н(сс)}=" +
        n(kCrushingAcrossGrain) + "*" + n(in.Mv) + "*" + n(in.Mt) + "*" + n(Md1OfLoad(load)) + "*" +
        n(in.Mo) + "*" + n(in.Ma) + "/" + n(in.GammaCC) + "=" + n(record.Resistance) + " МПа");
    d.Append("Требуемая ширина опирания:<br><br>");
    // The required width printed is record.RequiredLength as computed elsewhere. The formula only
    // shows where it comes from.
    d.Formula("w$sub${тр}=$frac${P}{b*R$sub${см.90}}=$frac${$squarebrace${10}*" + n(record.Force) + "}{" +
              n(record.Width) + "*" + n(record.Resistance) + "}=" + n(record.RequiredLength) + " мм");
    // With no given width or no computed stress, the block ends after the required width, with no
    // verdict and no utilisation.
    if (!record.Length || !record.Stress) {
        d.Append("Ширина стойки или опорной пластины не задана, смятие не проверено.<br>");
        return;
    }
    d.Append("Проверим смятие при заданной ширине w = " + n(*record.Length) + " мм:<br><br>");
    // ComparisonSign compares exactly, so a stress equal to the resistance prints "=".
    d.Formula("$frac${P}{b*w}=$frac${$squarebrace${10}*" + n(record.Force) + "}{" + n(record.Width) + "*" +
              n(*record.Length) + "}=" + n(*record.Stress) + " МПа" +
              ComparisonSign(*record.Stress, record.Resistance) + "R$sub${см.90}=" + n(record.Resistance) +
              " МПа");
    // A missing Passed is written as a failed check.
    d.Append(
        record.Passed.value_or(false)
            ? "Условие выполняется, значит прочность верхнего пояса на смятие под нагрузкой обеспечена.<br>"
            : "Условие не выполняется, значит прочность верхнего пояса на смятие под нагрузкой не "
              "обеспечена.<br>");
    // The lookup uses the 0-based index, and the utilisation line appears only when a summary row
    // for this load exists.
    if (const std::optional<std::size_t> row = RowOfLoad(data, SummaryCheck::PointBearing, index)) {
        WriteUtilisation(d, data, SummaryCheck::PointBearing, *row);
    }
}

// "N = 2450 кгс > N_ст = 2000 кгс" and the verdict of one force through the web.
void WriteWebForce(ReportDocument& d, const CheckReportData& data, const WebForceRecord& record,
                   SummaryCheck check, std::size_t part, const char* what) {
    const auto n = [&](double x) { return d.Number(x); };
    // An empty Passed means no capacity is given. Only the force is printed, and the utilisation
    // is skipped.
    if (!record.Passed) {
        d.Append(std::string("Несущая способность стенки ") + what +
                 " в сортаменте не задана, стенка здесь не проверена (N = " + n(record.Force) + " кгс).<br>");
        return;
    }
    // The plain capacity line is written only when it is given; a verdict still follows.
    if (record.Capacity) {
        d.Formula("N=" + n(record.Force) + " кгс" + ComparisonSign(record.Force, *record.Capacity) +
                  "N$sub${ст}=" + n(*record.Capacity) + " кгс");
    }
    // On failure, the stiffened comparison is added when that capacity exists, and the verdict
    // then says the web fails even with stiffeners.
    if (!*record.Passed) {
        if (record.StiffenedCapacity) {
            d.Formula("N=" + n(record.Force) + " кгс" +
                      ComparisonSign(record.Force, *record.StiffenedCapacity) +
                      "N$sub${ст,р}=" + n(*record.StiffenedCapacity) + " кгс");
        }
        d.Append(std::string("Условие не выполняется, значит несущая способность стенки ") + what +
                 " не обеспечена" + (record.StiffenedCapacity ? " и с ребрами жесткости" : "") + ".<br>");
    } else if (record.Stiffeners) {
        d.Formula("N=" + n(record.Force) + " кгс" + ComparisonSign(record.Force, *record.StiffenedCapacity) +
                  "N$sub${ст,р}=" + n(*record.StiffenedCapacity) + " кгс");
        d.Append(std::string("Несущая способность стенки ") + what +
                 " обеспечена с ребрами жесткости: их нужно поставить.<br>");
    } else {
        d.Append(std::string("Условие выполняется, значит несущая способность стенки ") + what +
                 " обеспечена без ребер жесткости.<br>");
    }
    // Reached only when Passed has a value, so only checked webs get a utilisation.
    WriteUtilisation(d, data, check, part);
}

}  // namespace

// The section appears only when there are point bearing records. The two general formulas are
// shown once, then each record in its stored order.
void WritePointBearingCheck(ReportDocument& d, const CheckReportData& data) {
    const std::vector<PointBearingRecord>& records = data.Section.PointBearing;
    if (records.empty()) {
        return;
    }
    d.Section("Смятие верхнего пояса под сосредоточенными нагрузками");
    d.Append(
        "Верхний пояс сминается поперек волокон сосредоточенной нагрузкой P, приложенной через стойку или "
        "опорную пластину шириной w вдоль балки; b &ndash; ширина пояса, R" +
        Index("см.90") + " &ndash; расчетное сопротивление местному смятию, как на опорах, но с m" +
        Index("д,1") +
        " по доле длительной части самой нагрузки. Требуемая ширина и проверка при заданной ширине:<br><br>");
    d.Formula("w$sub${тр}=$frac${P}{b*R$sub${см.90}}");
    d.Formula("$frac${P}{b*w}$le$R$sub${см.90}");
    for (const PointBearingRecord& record : records) {
        WritePointBearingOf(d, data, record);
    }
}

// Supports come first, then point loads. The section is skipped only when both lists are empty.
void WriteWebForcesCheck(ReportDocument& d, const CheckReportData& all) {
    const std::vector<WebForceRecord>& supports = all.Section.WebAtSupports;
    const std::vector<WebForceRecord>& loads = all.Section.WebUnderLoads;
    if (supports.empty() && loads.empty()) {
        return;
    }
    d.Section("Несущая способность стенки на опорах и под сосредоточенными нагрузками");
    d.Append(
        "Сила N, которую стенка передает с пояса на пояс (опорная реакция или сосредоточенная нагрузка), не "
        "должна превышать несущую способность стенки по данным изготовителя, приведенным в сортаменте: N" +
        Index("ст") + " &ndash; без ребер жесткости, N" + Index("ст,р") +
        " &ndash; с ребрами жесткости. На крайних опорах принята несущая способность стенки на крайней "
        "опоре, "
        "на промежуточных &ndash; на средней.<br>");
    for (std::size_t k = 0; k < supports.size(); ++k) {
        // Each support is written with the data of the arrangement that governs its WebAtSupport
        // row. The record is therefore read from that data's section, at the same index k as in
        // the check's own list.
        const CheckReportData data = all.For(SummaryCheck::WebAtSupport, k);
        const WebForceRecord& record = data.Section.WebAtSupports.at(k);
        // The first and last supports are end supports. With 4 supports, k = 0 and 3 are end
        // supports and k = 1 and 2 are intermediate; with one support, k = 0 is an end support.
        const bool end = k == 0 || k + 1 == supports.size();
        d.Append("<br><b>Опора " + std::to_string(record.Number) + (end ? " (крайняя)" : " (промежуточная)") +
                 ".</b><br><br>");
        WriteArrangement(d, data, SummaryCheck::WebAtSupport, k);
        WriteWebForce(d, data, record, SummaryCheck::WebAtSupport, k, "на опоре");
    }
    // Loads use the unarranged data and print no arrangement line. record.Number counts from 1, so
    // Number 2 gives the heading of ExtraLoads[1].
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const WebForceRecord& record = loads[i];
        d.Append(LoadHeading(all.Input, static_cast<std::size_t>(record.Number - 1)));
        WriteWebForce(d, all, record, SummaryCheck::WebUnderLoad, i, "под нагрузкой");
    }
}

}  // namespace balka
