#pragma once
// Checks of the one error family (common/error.h), after fmt's EXPECT_THROW_MSG:
//   EXPECT_THROW_MSG(statement, ErrorKind::File, "Не удалось ...");               the whole message
//   EXPECT_THROW_MSG(statement, ErrorKind::File, testing::HasSubstr("«a.ini»"));  a part of it
//   EXPECT_THROW_AT(statement, ErrorKind::File, path, message);                  and the path it carries
// and, for what else an error carries, ThrownError:
//   const std::optional<Error> error = ThrownError([&] { statement; });
//   ASSERT_TRUE(error);
//   EXPECT_EQ(error->Path(), path);

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "common/error.h"

namespace balka {

inline const char* ErrorKindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::Usage:
            return "Usage";
        case ErrorKind::Input:
            return "Input";
        case ErrorKind::File:
            return "File";
        case ErrorKind::Internal:
            return "Internal";
    }
    return "?";
}

// Whether statement throws an Error of the kind whose message matches, and which carries path when one is
// given; the failure says what it did instead.
template <class Statement>
::testing::AssertionResult ThrowsError(Statement&& statement, const char* text, ErrorKind kind,
                                       const ::testing::Matcher<const std::string&>& message,
                                       const std::optional<std::filesystem::path>& path = std::nullopt) {
    try {
        statement();
    } catch (const Error& error) {
        const std::string what = error.what();
        if (error.Kind() != kind) {
            return ::testing::AssertionFailure()
                   << text << " throws an error of kind " << ErrorKindName(error.Kind()) << ", not "
                   << ErrorKindName(kind) << ": " << what;
        }
        if (!message.Matches(what)) {
            return ::testing::AssertionFailure() << text << " throws\n  \"" << what << "\"\nwhich is not\n  "
                                                 << ::testing::DescribeMatcher<const std::string&>(message);
        }
        if (path && error.Path() != *path) {
            return ::testing::AssertionFailure()
                   << text << " throws an error of " << error.Path() << ", not of " << *path << ": " << what;
        }
        return ::testing::AssertionSuccess();
    } catch (const std::exception& other) {
        return ::testing::AssertionFailure() << text << " throws another exception: " << other.what();
    }
    return ::testing::AssertionFailure() << text << " throws nothing";
}

// The Error that statement throws, or nothing when it throws none; another exception goes on.
template <class Statement>
std::optional<Error> ThrownError(Statement&& statement) {
    try {
        statement();
    } catch (const Error& error) {
        return error;
    }
    return std::nullopt;
}

}  // namespace balka

#define EXPECT_THROW_MSG(statement, kind, message) \
    EXPECT_TRUE(::balka::ThrowsError([&] { statement; }, #statement, kind, message))
#define EXPECT_THROW_AT(statement, kind, path, message) \
    EXPECT_TRUE(::balka::ThrowsError([&] { statement; }, #statement, kind, message, path))
