#pragma once

namespace balka {

// The maker's contact block of the main window and the about box.

namespace contacts {

inline constexpr const char* kCompany = "ООО «Ортамакс»";
inline constexpr const char* kPhones = "тел.: +7 (000) 000-00-00, +7 (000) 000-00-01";
inline constexpr const char* kPostalAddress = "000000, г. Примерск, ул. Образцовая, д. 1";
inline constexpr const char* kFirstWebSite = "https://www.example.com";
inline constexpr const char* kSecondWebSite = "https://www.example.org";
inline constexpr const char* kFirstWebSiteCaption = "www.example.com";
inline constexpr const char* kSecondWebSiteCaption = "www.example.org";
inline constexpr const char* kEmail = "orders@example.com";

}  // namespace contacts

}  // namespace balka
