#pragma once

namespace webloom {

class ActionRegistry;
class OutputSettings;

// The items of the output settings: View > "&Non-Visual Objects", Compile >
// "&Version", Options > "&HTML5 Output" and "Page &Language...". Each runs
// the setting's command, and the switches show the settings as they change,
// whoever changed them.
class OutputCommands {
public:
    explicit OutputCommands(OutputSettings& output);

    void registerActions(ActionRegistry& actions);

private:
    OutputSettings& mOutput;
};

} // namespace webloom
