#include "DrawingTestSupport.h"

#include <cstdlib>

std::vector<double> CallNumbers(const std::string& line)
{
    std::vector<double> numbers;
    size_t i = line.find('(');
    if (i == std::string::npos)
        return numbers;
    ++i;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '"') {
            const size_t end = line.find('"', i + 1);
            i = end == std::string::npos ? line.size() : end + 1;
        } else if (line.compare(i, 4, "TRUE") == 0) {
            numbers.push_back(1.0);
            i += 4;
        } else if (line.compare(i, 5, "FALSE") == 0) {
            numbers.push_back(0.0);
            i += 5;
        } else if (line.compare(i, 2, "0x") == 0) {
            char* end = nullptr;
            numbers.push_back(static_cast<double>(std::strtoul(line.c_str() + i, &end, 16)));
            i = static_cast<size_t>(end - line.c_str());
        } else if ((c >= '0' && c <= '9') || c == '-' || c == '.') {
            char* end = nullptr;
            numbers.push_back(std::strtod(line.c_str() + i, &end));
            i = static_cast<size_t>(end - line.c_str());
        } else {
            ++i;
        }
    }
    return numbers;
}

std::string CallName(const std::string& line)
{
    return line.substr(0, line.find('('));
}

std::vector<std::string> CallNames(const std::deque<std::string>& calls)
{
    std::vector<std::string> names;
    for (const std::string& line : calls)
        names.push_back(CallName(line));
    return names;
}

std::vector<DrawnText> DrawnTexts(const FakeGraph2D& fake)
{
    std::vector<DrawnText> texts;
    for (const std::string& line : fake.Calls("DrawText")) {
        const std::vector<double> n = CallNumbers(line);
        const size_t q = line.find('"');
        texts.push_back(DrawnText{ n[0], n[1], line.substr(q + 1, line.rfind('"') - q - 1) });
    }
    return texts;
}
