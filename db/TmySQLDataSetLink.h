#pragma once
// What a dataset shows the TmySQLDatabase it is attached to: closing the
// database closes every attached dataset, and with KeepConnection off the
// database closes when the last of them closes. TmySQLDataSet implements it
// and calls AttachDataSet / DetachDataSet / DataSetClosed on its database.
class TmySQLDataSetLink {
public:
    virtual ~TmySQLDataSetLink() = default;
    // Close the dataset because its database is closing.
    virtual void CloseForDatabase() = 0;
    virtual bool IsOpenOnDatabase() const = 0;
    // The database is being destroyed: forget it (it is closed already).
    virtual void DatabaseDestroyed() {}
};
