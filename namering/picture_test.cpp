// The picture of the ring, as sessions leave it: the records from first,
// the link from rear back to first, and names as the terminal shows them.
#include <string>

#include <gtest/gtest.h>

#include "pictureReading.h"

TEST(NameringPicture, RecordsFromFirstAndTheLinkFromRearBackToFirst)
{
    expectPictures(PROGRAM_PATH, "ring",
                   {
                       {"an empty ring", "8\n", {}, {}, {"first@null", "rear@null"}, {}},
                       {"a ring of one links to itself", "2\nann\n8\n", {"ann"}, {"0>0"}, {"first@0", "rear@0"}, {}},
                       {"created",
                        "1\nann bob cid *\n8\n",
                        {"ann", "bob", "cid"},
                        {"0>1", "1>2", "2>0"},
                        {"first@0", "rear@2"},
                        {}},
                       {"inserted at the beginning and at the end",
                        "1\nann bob *\n2\nzed\n5\nend\n8\n",
                        {"zed", "ann", "bob", "end"},
                        {"0>1", "1>2", "2>3", "3>0"},
                        {"first@0", "rear@3"},
                        {}},
                       {"the first record deleted",
                        "1\nann bob cid *\n6\nann\n8\n",
                        {"bob", "cid"},
                        {"0>1", "1>0"},
                        {"first@0", "rear@1"},
                        {}},
                       {"input ends halfway through a new ring",
                        "1\nann *\n1\nbob cid",
                        {"ann"},
                        {"0>0"},
                        {"first@0", "rear@0"},
                        {}},
                   });
}

TEST(NameringPicture, NamesReadAsTheTerminalShowsThem)
{
    // A quote, a backslash and a control character are escaped; bytes that
    // are not UTF-8 show as U+FFFD, and UTF-8 stays as it is.
    // A longest name of control characters escapes to more text than the
    // picture puts together at once.
    const std::string controls(79, '\x02');
    Picture picture =
        pictureAfter(PROGRAM_PATH, "5\na\"b\\c\n5\n\x01x\n5\n\xff\xc3\n5\nh\xc3\xa9\n5\n" + controls + "\n8\n");
    EXPECT_EQ(picture.part("ring").values,
              (Texts{"a\"b\\c", "\x01x", "\xef\xbf\xbd\xef\xbf\xbd", "h\xc3\xa9", controls}));
}
