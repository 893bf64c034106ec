/*
 * Builds, in report order, the formula texts of one full check report as a vector of 77 UTF-8
 * strings. Each string is written in the formula markup: commands such as $sub${…}, $sup${…},
 * $frac${…}{…} and $squarebrace${…}, and names between ampersands such as &gamma&. The loops
 * repeat the same formula groups once per span or section, so the vector's size and order never
 * change between calls. Each call builds a new vector, so callers may change the one they get.
 */
#pragma once
// The formulas of one full check report, with sample numbers (a three-span beam with point restraints,
// vibration check, web stability needed, principal stresses in four sections), as the report writers
// build them. For benchmarks, fuzzing seeds and picture checks.

#include <string>
#include <vector>

namespace balka {

namespace frm::samples {

inline std::vector<std::string> FullReportFormulas() {
    // Entries are only appended, so an index into the result matches the order of the report's
    // sections.
    std::vector<std::string> f;
    // Design values of the materials.
    const char* factors = "*m$sub${в}*m$sub${т}*m$sub${д,1}*m$sub${о}*m$sub${а}";
    // The std::string on the left is needed: adding a const char* to a const char* does not
    // compile, while std::string + const char* does. The same shared factors text then goes into
    // each of the four material formulas.
    f.push_back(std::string("R$sub${с}=R$sub${с,н}") + factors +
                "/&gamma&$sub${н(сс)}=21*1*1*0,66*1*1/1=13,86 МПа");
    f.push_back(std::string("R$sub${р}=R$sub${р,н}") + factors +
                "/&gamma&$sub${н(сс)}=14*1*1*0,66*1*1/1=9,24 МПа");
    // Unlike the other three, this design value has one extra factor, m$sub${osb}, ahead of the
    // division.
    f.push_back(std::string("R$sub${и}=R$sub${и,н}") + factors +
                "*m$sub${osb}/&gamma&$sub${н(сс)}=16*1*1*0,66*1*1*0,8/1=8,448 МПа");
    f.push_back(std::string("R$sub${ср}=R$sub${ср,н}") + factors +
                "/&gamma&$sub${н(сс)}=6,3*1*1*0,66*1*1/1=4,158 МПа");
    // A plain literal needs no std::string, since nothing is concatenated here.
    f.push_back("R$sub${кл,ср}=R$sub${кл,ср,н}=0,8 МПа");
    f.push_back("E$sub${п,1}=Е$sub${п,1,н}*m$sub${в}*m$sub${т}*m$sub${д,1}=10000*1*1*0,66=6600 МПа");
    f.push_back("E$sub${п,2}=Е$sub${п,2,н}*m$sub${в}*m$sub${т}*m$sub${д,2}=10000*1*1*1=10000 МПа");
    f.push_back("E$sub${ст,1}=Е$sub${ст,н}*m$sub${в}*m$sub${т}*m$sub${д,1}=3500*1*1*0,66=2310 МПа");
    f.push_back("E$sub${ст,2}=Е$sub${ст,н}*m$sub${в}*m$sub${т}*m$sub${д,2}=3500*1*1*1=3500 МПа");
    // Section properties.
    f.push_back("A$sub${п}=h$sub${п}*b-t$sub${ст}*a=45*45-9*15=1890 мм$sup${2}");
    f.push_back("A$sub${ст}=t$sub${ст}*(h-2*h$sub${п}+2*a)=9*(240-2*45+2*15)=1620 мм$sup${2}");
    // Adjacent string literals join into one at compile time, so the breaks here and in the
    // formulas below split no formula: "=4347 " and "мм$sup${2}" give "=4347 мм$sup${2}".
    f.push_back(
        "A$sub${пр,п}=2*A$sub${п}+A$sub${ст}*$frac${E$sub${ст,1}}{E$sub${п,1}}=2*1890+1620*$frac${2310}{6600}"
        "=4347 "
        "мм$sup${2}");
    f.push_back("h$sub${ст}=h-2*h$sub${п}=240-2*45=150 мм");
    // Breaks can fall inside a command: "…45$" followed by "sup${2}-" joins back into
    // "45$sup${2}-", so a maintainer who edits one piece must keep the halves together.
    f.push_back(
        "y$sub${п}=$frac${0.5*b*h$subsup${п}{2}-t$sub${ст}*a*(h$sub${п}-0.5*a)}{A$sub${п}}=$frac${0.5*45*45$"
        "sup${2}-"
        "9*15*(45-0.5*15)}{1890}=21,43 мм");
    f.push_back(
        "I$sub${п}=$frac${b*h$subsup${п}{3}}{12}-$frac${t$sub${ст}*a$sup${3}}{12}+A$sub${п}*$squarebrace${$"
        "frac${h}{2}-"
        "y$sub${п}}$sup${2}=$frac${45*45$sup${3}}{12}-$frac${9*15$sup${3}}{12}+1890*$squarebrace${$frac${240}"
        "{2}-21,"
        "43}$sup${2}=1,868E7 мм$sup${4}");
    f.push_back(
        "I$sub${ст}=$frac${t$sub${ст}*(h$sub${ст}+2*a)$sup${3}}{12}=$frac${9*(150+2*15)$sup${3}}{12}=4374000 "
        "мм$sup${4}");
    f.push_back(
        "I$sub${пр,п}=2*I$sub${п}+I$sub${ст}*$frac${E$sub${ст,2}}{E$sub${п,2}}=2*18680000+4374000*$frac${"
        "3500}{10000}="
        "38890000 мм$sup${4}");
    f.push_back(
        "I$sub${пр,ст}=I$sub${ст}+2*I$sub${п}*$frac${E$sub${п,1}}{E$sub${ст,1}}=4374000+2*18680000*$frac${"
        "6600}{2310}="
        "111100000 мм$sup${4}");
    f.push_back(
        "S$sub${пр,ст}=A$sub${п}*$frac${h-2*y$sub${п}}{2}*$frac${E$sub${п,1}}{E$sub${ст,1}}+$frac${t$sub${ст}"
        "*(h$sub${ст}+"
        "2*a)$sup${2}}{8}=1890*$frac${240-2*21,43}{2}*$frac${6600}{2310}+$frac${9*(150+2*15)$sup${2}}{8}="
        "568700 "
        "мм$sup${3}");
    f.push_back(
        "S$sub${п,пр,ст}=A$sub${п}*$frac${h-2*y$sub${п}}{2}*$frac${E$sub${п,1}}{E$sub${ст,1}}+$frac${t$sub${"
        "ст}*a*(h$sub${ст}+"
        "a)}{2}=1890*$frac${240-2*21,43}{2}*$frac${6600}{2310}+$frac${9*15*(150+15)}{2}=543600 мм$sup${3}");
    f.push_back("W$sub${пр,п}=$frac${2*I$sub${пр,п}}{h}=$frac${2*38890000}{240}=324100 мм$sup${3}");
    // Strength of the tension flange.
    f.push_back("$frac${M$sub${max}}{W$sub${пр.п}}$le$R$sub${р}");
    // The tension check in two forms: first the inequality with symbols, then the same inequality
    // with numbers and its result against R$sub${р}.
    f.push_back(
        "$frac${M$sub${max}}{W$sub${пр,п}}=$frac${$squarebrace${10$sup${4}}*150}{324100}=4,628 "
        "МПа<R$sub${р}=9,24 МПа");
    // Stability, three spans.
    f.push_back("$frac${M$sub${max}}{&phi&$sub${y}*W$sub${пр,п}}$le$R$sub${с}");
    // Three iterations, one per span, each adding four strings: 12 entries, with only the inserted
    // span text differing between them.
    for (const char* span : {"4", "3,5", "2"}) {
        // span is a const char* from the list, so it is appended to a std::string, never added to
        // another literal directly.
        f.push_back(std::string("l$sub${p}$me$7$sp${2}b;$sp${50}l$sub${p}=") + span +
                    " м;$sp${50}7$sp${2}b=$squarebrace${10$sup${-3}}*7*45=0,315 м");
        f.push_back(
            std::string("&lambda&$sub${y}=$frac${l$sub${p}}{0,29*b}=$frac${$squarebrace${10$sup${3}}*") +
            span + "}{0,29*45}=306,5");
        f.push_back("&phi&$sub${y}=$frac${A}{&lambda&$subsup${y}{2}}=$frac${3000}{306,5$sup${2}}=0,03193");
        // Adjacent literals join here too: "…0,03193*" and "324100}=" make one formula.
        f.push_back(
            "$frac${M$sub${max}}{&phi&$sub${y}*W$sub${пр,п}}=$frac${$squarebrace${10$sup${4}}*150}{0,03193*"
            "324100}="
            "144,9 МПа>R$sub${c}=13,86 МПа");
    }
    // Web shear, web bending, glue joint.
    f.push_back("$frac${Q$sub${max}*S$sub${пр,ст}}{I$sub${пр,ст}*t$sub${ст}}$le$R$sub${ср}");
    f.push_back(
        "$frac${Q$sub${max}*S$sub${пр,ст}}{I$sub${пр,ст}*t$sub${ст}}=$frac${$squarebrace${10}*800*568700}{"
        "111100000*9}="
        "4,549 МПа>R$sub${ср}=4,158 МПа");
    f.push_back("$frac${M$sub${max}*(h$sub${ст}/2)}{I$sub${пр.ст}}$le$R$sub${и}");
    f.push_back(
        "$frac${M$sub${max}*(h$sub${ст}/2)}{I$sub${пр.ст}}=$frac${$squarebrace${10$sup${4}}*150*(150/"
        "2)}{111100000}="
        "1,013 МПа<R$sub${и}=8,448 МПа");
    f.push_back("$frac${Q$sub${max}*S$sub${п,пр,ст}}{I$sub${пр,ст}*2*a}$le$R$sub${кл,ср}");
    f.push_back(
        "$frac${Q$sub${max}*S$sub${п,пр,ст}}{I$sub${пр,ст}*2*a}=$frac${$squarebrace${10}*800*543600}{"
        "111100000*2*15}="
        "1,305 МПа>R$sub${кл,ср}=0,8 МПа");
    // Deflection.
    f.push_back("f=$frac${f$sub${0}}{k}*$squarebrace${1+c*$squarebrace${$frac${h}{L}}$sup${2}}");
    // These two lead-ins are added once, ahead of the per-span loop that follows.
    f.push_back("&gamma&=$frac${2*b*h$sub${п}}{t$sub${ст}*(h-h$sub${п})}=$frac${2*45*45}{9*(240-45)}=2,308");
    f.push_back("c=(45,3-6,9*&beta&)*&gamma&=(45,3-6,9*1)*2,308=88,62");
    // Spans are given here in millimetres as text; each iteration adds the deflection formula and
    // its limit, six strings in all.
    for (const char* span : {"4000", "3500", "2000"}) {
        // The span is placed inside $frac${240}{…}, so the closing braces after it, "}}$sup${2}}",
        // must stay in the following literal.
        f.push_back(std::string("f=$frac${f$sub${0}}{k}*$squarebrace${1+c*$squarebrace${$frac${h}{L}}$sup${2}"
                                "}=$frac${0,1842}{1}*"
                                "$squarebrace${1+88,62*$squarebrace${$frac${240}{") +
                    span + "}}$sup${2}}=0,2429 мм");
        f.push_back("f$sub${пред}=$frac${L}{250}=$frac${4000}{250}=16 мм");
    }
    // Vibration.
    for (int span = 0; span < 3; ++span) {
        f.push_back(
            "b=125*$root${$frac${Q}{&alpha&*p$sub${в}*s*L}}{2}=125*$root${$frac${80}{1*150*1*4}}{2}=45,64");
        f.push_back(
            "f$sub${пред}=$frac${g*(q$sub${в}+q$sub${в,1}+q$sub${п})}{30*n$sup${2}*(b*q$sub${в}+q$sub${в,1}+"
            "q$sub${п})}="
            "$frac${$squarebrace${10$sup${3}}*9,8*(150+30+100)}{30*7$sup${2}*(45,64*150+30+100)}=0,2734 мм");
    }
    // Web stability.
    f.push_back("$frac${h$sub${ст}}{t$sub${ст}}>50");
    // The same comparison as the line above, written with numbers.
    f.push_back("$frac${150}{9}=16,67<50");
    // Joined literals again: "…$frac$" and "{&tau&…" form "$frac${&tau&…".
    f.push_back(
        "$frac${&sigma&$sub${ст}}{k$sub${и}*$squarebrace${$frac${100*t$sub${ст}}{h$sub${ст}}}$sup${2}}+$frac$"
        "{&tau&$sub${ст}}"
        "{k$sub${с}*$squarebrace${$frac${100*t$sub${ст}}{h$sub${рас}}}$sup${2}}$le$1");
    // Principal stresses in four sections.
    f.push_back(
        "$frac${&sigma&$sub${ст}}{2}+$root${$squarebrace${$frac${&sigma&$sub${ст}}{2}}$sup${2}+&tau&$subsup${"
        "ст}{2}}{2}"
        "$le$R$sub${рa,ст}  ,");
    // Four identical passes, one per section, each adding four strings: 16 entries after the one
    // heading formula.
    for (int section = 0; section < 4; ++section) {
        f.push_back(
            "$frac${M*(h$sub${ст}/2)}{I$sub${пр.ст}}=$frac${$squarebrace${10$sup${4}}*100*(150/"
            "2)}{111100000}=0,6751 МПа");
        f.push_back(
            "$frac${Q$sub${max}*S$sub${п,пр,ст}}{I$sub${пр,ст}*t$sub${ст}}=$frac${$squarebrace${10}*600*"
            "543600}{111100000*9}"
            "=3,262 МПа");
        // The split "$squarebrace$" followed by "{$frac$…" joins to "$squarebrace${$frac$…", so
        // this string stays valid markup only when both pieces are kept.
        f.push_back(
            "$frac${&sigma&$sub${ст}}{2}+$root${$squarebrace${$frac${&sigma&$sub${ст}}{2}}$sup${2}+&tau&$"
            "subsup${ст}{2}}{2}"
            "=$frac${0,6751}{2}+$root${$squarebrace$"
            "{$frac${0,6751}{2}}$sup${2}+3,262$sup${2}}{2}=3,617 МПа");
        f.push_back(
            "&alpha&=$frac${arctg$squarebrace${$frac${2*&tau&$sub${ст}}{&sigma&$sub${ст}}}}{2}=$frac${arctg$"
            "squarebrace${"
            "$frac${2*3,262}{0,6751}}}{2}=42,04$deg$");
    }
    // 9 material, 12 section, 2 tension, 13 stability, 6 shear and glue, 9 deflection, 6
    // vibration, 3 web and 17 principal-stress strings: 77 in all.
    return f;
}

}  // namespace frm::samples

}  // namespace balka
