#include "Corvane/Kit/Sources/Tagwright/ETProcess+CV.hpp"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

TEST(ETProcessReport, CommandErrorsAndOutput) {
    EXPECT_EQ(debugReportMessages({"-j", "-G", "/tmp/a b.jpg"}, std::string("Warning: odd\nError: bad\n"),
                                  std::string("[{\n  \"SourceFile\": \"/tmp/a b.jpg\"\n}]\n")),
              (Texts{"EXIFTOOL -j -G /tmp/a b.jpg", "Error: Warning: odd\nError: bad\n",
                     "Output: [{\n  \"SourceFile\": \"/tmp/a b.jpg\"\n}]\n"}));
    EXPECT_EQ(debugReportMessages({}, std::nullopt, std::nullopt), (Texts{"EXIFTOOL ", "Error: ", "Output: "}));
}

TEST(ETProcessReport, TheArgumentAfterEachPasswordOptionIsMasked) {
    struct Case {
        Texts arguments;
        std::string command;
    };
    const std::vector<Case> cases{
        {{"-q", "-password", "s3cret", "/a.pdf", "-execute", "-password", "other", "/b.pdf"},
         "EXIFTOOL -q -password ******** /a.pdf -execute -password ******** /b.pdf"},
        {{"-PassWord", "s3cret", "/a.pdf"}, "EXIFTOOL -PassWord ******** /a.pdf"},
        {{"-password", "-password", "/a.pdf"}, "EXIFTOOL -password ******** /a.pdf"},
        {{"/a.pdf", "-password"}, "EXIFTOOL /a.pdf -password"},
        {{"-passwords", "visible"}, "EXIFTOOL -passwords visible"},
    };
    for (const auto& [arguments, command] : cases) {
        const auto messages = debugReportMessages(arguments, std::nullopt, std::nullopt);
        EXPECT_EQ(messages.front(), command);
        EXPECT_EQ(messages.front().find("s3cret"), std::string::npos);
    }
}
