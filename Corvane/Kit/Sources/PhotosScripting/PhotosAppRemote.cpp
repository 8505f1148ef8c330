/*
 * Writes the script as text, line by line, and hands it to PhotosScriptRun. The script first
 * activates Photos and waits, then reads the selection and loops over it. Inside the loop each
 * add...Lines helper contributes the lines for one profile value, or none when that value is not
 * set, so the matching property of the image stays untouched. The helpers rely on the loop
 * variable `image` and on the enclosing tell block, which generateScript() opens before them and
 * closes after them.
 */
#include "Corvane/Kit/Sources/PhotosScripting/PhotosAppRemote.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"
#include "Corvane/Kit/Sources/PhotosScripting/AppleScriptLiteral.hpp"

#include "Platform/Calendar.hpp"

namespace {

using Profile = PhotosRemoteProfile;

void addLine(std::string& script, const std::string& text) {
    script += text + " \n";
}

// Both naming cases only fill curFilename and share the last line, which does the renaming. The
// none case must return before that line, as curFilename would have no value there.
void addFilenameLines(std::string& script, const Profile::FilenameValue& value) {
    if (std::holds_alternative<Profile::FilenameValue::UseOriginalName>(value.value))
        addLine(script, "    set curFilename to the filename of image as text");
    else if (const auto* custom = std::get_if<Profile::FilenameValue::Custom>(&value.value))
        addLine(script, "    set curFilename to " + appleScriptStringLiteral(custom->name));
    else
        return;
    addLine(script, "    set the name of image to curFilename");
}

void addKeywordsLines(std::string& script, const Profile::KeywordsValue& value) {
    const auto* keywords = std::get_if<Profile::KeywordsValue::Keywords>(&value.value);
    if (!keywords)
        return;
    // Joins the literals with commas: the keywords sea and sun give `{"sea", "sun"}`. A keyword
    // list without entries still writes `{}`, which sets an empty list, unlike the none case,
    // which writes nothing.
    std::string list;
    for (const auto& keyword : keywords->keywords)
        list += (list.empty() ? "" : ", ") + appleScriptStringLiteral(keyword);
    addLine(script, "    set curKeywords to {" + list + "}");
    addLine(script, "    set the keywords of image to curKeywords");
}

void addDescriptionLines(std::string& script, const Profile::DescriptionValue& value) {
    const auto* description = std::get_if<Profile::DescriptionValue::Description>(&value.value);
    if (!description)
        return;
    addLine(script, "    set curDescription to " + appleScriptStringLiteral(description->text));
    addLine(script, "    set the description of image to curDescription");
}

// The day goes to 1 first, so that setting the year and month never runs past the end of a shorter month.
void addDateLines(std::string& script, const Profile::DateTimeValue& value) {
    const auto* dateTime = std::get_if<Profile::DateTimeValue::DateTime>(&value.value);
    if (!dateTime)
        return;
    const auto parts = platform::Calendar::current().components(dateTime->date);
    // Fills in a component the calendar did not give: 1 for year, month and day, 0 for the time of
    // day, as days and months count from 1.
    const auto number = [](const std::optional<int64_t>& part, int64_t missing) {
        return std::to_string(part.value_or(missing));
    };
    addLine(script, "    set curDate to the current date");
    // Run on 31 January for a target of 15 February, the script would without this line turn 31
    // February into a day in March, and end on 15 March.
    addLine(script, "    set the day of curDate to 1");
    addLine(script, "    set the year of curDate to " + number(parts.year, 1));
    addLine(script, "    set the month of curDate to " + number(parts.month, 1));
    addLine(script, "    set the day of curDate to " + number(parts.day, 1));
    addLine(script, "    set the hours of curDate to " + number(parts.hour, 0));
    addLine(script, "    set the minutes of curDate to " + number(parts.minute, 0));
    addLine(script, "    set the seconds of curDate to " + number(parts.second, 0));
    addLine(script, "    set the date of image to curDate");
}

void addLocationLines(std::string& script, const Profile::LocationValue& value) {
    const auto* coordinates = std::get_if<Profile::LocationValue::Coordinates>(&value.value);
    if (!coordinates)
        return;
    // Latitude comes first, then longitude, as numbers without quotes.
    addLine(script, "    set curLocation to {" + NumberText::description(coordinates->latitude) + ", " +
                        NumberText::description(coordinates->longitude) + "}");
    addLine(script, "    set the location of image to curLocation");
}

} // namespace

std::string PhotosAppRemote::generateScript() const {
    std::string script;
    for (const char* line : {"tell application \"Photos\"", "  activate", "end tell", ""})
        addLine(script, line);
    addLine(script, "delay " + std::to_string(delay));
    // The selection is tested before the loop, so that an empty one stops the script with an error
    // instead of ending quietly with nothing changed.
    for (const char* line : {"", "tell application \"Photos\"", "  activate", "  set images to (get selection)", "",
                             "  if images is {} then", "    error \"Please select an image in Photos.app\"", "  end if",
                             "", "  repeat with image in images"})
        addLine(script, line);
    // Without a profile the loop body stays empty and the script changes no image.
    if (profile) {
        addFilenameLines(script, profile->filenameValue());
        addKeywordsLines(script, profile->keywordsValue());
        addDescriptionLines(script, profile->descriptionValue());
        addDateLines(script, profile->dateTimeValue());
        addLocationLines(script, profile->locationValue());
    }
    addLine(script, "  end repeat");
    addLine(script, "end tell");
    return script;
}

platform::AppleScriptResult PhotosAppRemote::perform() const {
    return PhotosScriptRun::perform([this] { return generateScript(); });
}

void PhotosAppRemote::performInBackground(PhotosScriptRun::Completion completion) const {
    // The copy keeps `delay` and a shared pointer, so the profile outlives the caller's remote but
    // is the same object, not a duplicate.
    PhotosScriptRun::performInBackground([remote = *this] { return remote.perform(); }, std::move(completion));
}
