#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace quorvel::testing {

// A line of text as poppler reads it back from a PDF: its words joined by single blanks and
// the top-left of its box in 0.01 inch from the top-left of the page.
struct PdfLine {
    std::string text;
    int x = 0;
    int y = 0;

    friend bool operator==(const PdfLine&, const PdfLine&) = default;
};

struct PdfReading {
    bool read = false; // pdftotext ran and succeeded
    int pages = 0;
    double width = 0, height = 0; // of the first page, in points
    std::string title;
    std::vector<PdfLine> lines; // in reading order
};

namespace detail {

inline double attribute(const std::string& element, const char* name) {
    const std::string key = std::string(name) + "=\"";
    const auto at = element.find(key);
    return at == std::string::npos ? 0.0 : std::stod(element.substr(at + key.size()));
}

inline int hundredths(double points) {
    return static_cast<int>(std::lround(points / 0.72));
}

} // namespace detail

// Runs `pdftotext -bbox-layout` on `file` (a path without quotes) and reads its lines.
inline PdfReading readPdf(const std::string& file) {
    PdfReading reading;
    const std::string command = "pdftotext -bbox-layout '" + file + "' - 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return reading;
    std::string html;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        html.append(buffer, n);
    reading.read = pclose(pipe) == 0;

    if (const auto t = html.find("<title>"); t != std::string::npos)
        reading.title = html.substr(t + 7, html.find("</title>", t) - t - 7);
    for (auto at = html.find("<page "); at != std::string::npos; at = html.find("<page ", at + 1)) {
        if (++reading.pages == 1) {
            const std::string element = html.substr(at, html.find('>', at) - at);
            reading.width = detail::attribute(element, "width");
            reading.height = detail::attribute(element, "height");
        }
    }
    for (auto at = html.find("<line "); at != std::string::npos;) {
        const auto end = html.find("</line>", at);
        const std::string element = html.substr(at, end - at);
        PdfLine line{"", detail::hundredths(detail::attribute(element, "xMin")),
                     detail::hundredths(detail::attribute(element, "yMin"))};
        for (auto w = element.find("<word "); w != std::string::npos;
             w = element.find("<word ", w + 1)) {
            const auto open = element.find('>', w) + 1;
            if (!line.text.empty())
                line.text += ' ';
            line.text += element.substr(open, element.find("</word>", open) - open);
        }
        reading.lines.push_back(line);
        at = html.find("<line ", end);
    }
    return reading;
}

} // namespace quorvel::testing
